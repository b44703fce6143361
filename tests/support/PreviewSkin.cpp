#include "support/PreviewSkin.h"

#include "support/SkinBuilder.h"

namespace PreviewSkin {

QByteArray file()
{
    return makeSkin({"[SKIN]", "Floor=0", "Goal=1", "Pack=2", "Pack_Goal=3", "Man=4", "Wall=5",
                     "[DESCRIPTION]", "Title=Preview test", "Copyright=Nobody"},
                    makeStripBmp(6, Side));
}

} // namespace PreviewSkin
