#pragma once

// How the converter ends when it is stopped: a signal (Ctrl+C, kill)
// first removes the temporary files of pages not yet published, so none
// is left beside a page; a file-size limit makes the write fail with its
// reason instead of killing the program without a word.
void prepareForInterruption();
