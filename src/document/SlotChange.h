#pragma once

#include "document/Image_t.h"

#include <QUndoCommand>

#include <functional>

// A step of the document's history that gives an image slot another image (or none): done,
// the slot is `after`; undone, `before` again. The slot is set through `set`.
class SlotChange : public QUndoCommand
{
public:
    using Setter = std::function<void(const Image_t &image)>;

    SlotChange(Setter set, Image_t before, Image_t after, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;

private:
    Setter m_set;
    Image_t m_before;
    Image_t m_after;
};
