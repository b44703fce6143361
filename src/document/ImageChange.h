#pragma once

#include "document/SlotChange.h"

#include <QUndoCommand>

// An image command as one step of the history: the slot's new image, and the edit of its
// key in the text that the document makes a child of this step (a TextEdit) while the
// step is being made; done, undone and redone together.
class ImageChange : public QUndoCommand
{
public:
    ImageChange(SlotChange::Setter set, Image_t before, Image_t after);
};
