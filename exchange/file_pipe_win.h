// Writing a file on a thread of its own while the caller formats what comes next.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

#include "exchange/state_codec.h"

// Calls fill with a sink whose bytes a writer thread writes to file in order, so the formatting
// of one block overlaps the writing of the one before. With flushEvery above 0 the writer also
// flushes the file after about every flushEvery bytes, which leaves little for a final flush.
// The first failed write makes the sink refuse all further bytes. The writer is always joined
// before this returns, also when fill throws. True when fill returned true and every byte was
// written; false otherwise, with GetLastError telling the failed write's error (or left as fill
// left it).
bool WriteThroughPipe(HANDLE file, size_t flushEvery, const std::function<bool(const ByteSink&)>& fill);
