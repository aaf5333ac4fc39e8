#pragma once

// How the converter ends when it is stopped: a signal (Ctrl+C, kill)
// first removes the temporary files of pages not yet published, so none
// is left beside a page; a file-size limit makes the write fail with its
// reason instead of killing the program without a word.
void prepareForInterruption();

// From then on the first stopping signal calls stop, from a thread of its
// own, instead of ending the program (a program that serves until it is
// stopped, and then has its last words); a second one ends it as before.
void onStopSignal(void (*stop)());
