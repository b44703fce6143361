#include "document/SlotChange.h"

#include <utility>

SlotChange::SlotChange(Setter set, Image_t before, Image_t after, QUndoCommand *parent)
    : QUndoCommand(parent), m_set(std::move(set)), m_before(std::move(before)),
      m_after(std::move(after))
{}

void SlotChange::redo()
{
    m_set(m_after);
}

void SlotChange::undo()
{
    m_set(m_before);
}
