#pragma once

namespace galopex {

// Keeps the memory a printed page frees for the next page instead of handing it back to the
// system and asking for it again: every page's compression allocates and frees large buffers,
// and with glibc's default trim and top-pad thresholds that churn costs most of a PDF's time.
// Called once, at the start of a program that prints.
void keepPrintingMemory();

}  // namespace galopex
