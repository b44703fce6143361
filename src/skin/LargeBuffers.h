#pragma once

#include <QtGlobal>

// The large buffers that skin files and their pictures take. A skin pack's files, or a
// skin checked again at each pause in typing, want buffers of the same large sizes one
// after another; by default glibc maps each one afresh from the system and gives it back
// when it is freed, so that every load faults its pages in again, which costs more than
// the load's own work.

// From the first call on, freed large buffers stay with the process and the next ones are
// made of them. The reads of skin and image files call it; a program may call it first.
void KeepLargeBuffers();

// Asks for huge pages behind the whole huge pages that [data, data + size) spans, where
// the system has them (Linux's transparent huge pages): a fresh buffer then faults in at
// one fault for each 2 MiB instead of 512. Best called before the buffer is written.
void AdviseHugePages(void *data, qsizetype size);
