#include "document/ImageChange.h"

#include <utility>

using namespace Qt::StringLiterals;

ImageChange::ImageChange(SlotChange::Setter set, Image_t before, Image_t after)
{
    setText(u"Image"_s);
    new SlotChange(std::move(set), std::move(before), std::move(after), this);
}
