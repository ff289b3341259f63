// Writing a file on a thread of its own while the caller formats what comes next.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

#include "exchange/state_codec.h"

// Calls fill with a sink whose bytes a writer thread writes in order to the file that open
// answers, so the formatting of one block overlaps the writing of the one before. The writer
// runs open before it writes (opening can take long, e.g. when it truncates a large old file);
// open answers INVALID_HANDLE_VALUE with GetLastError set when it fails, and must not touch
// what fill reads. With flushEvery above 0 the file is also flushed, on a thread of its own,
// after about every flushEvery bytes, which leaves little for a final flush. A failed open or
// write makes the sink refuse all further bytes. The threads are always joined before this
// returns, also when fill throws. True when fill returned true and every byte was written;
// false otherwise, with GetLastError telling the failed step's error (or left as fill left it).
bool WriteThroughPipe(const std::function<HANDLE()>& open, size_t flushEvery,
                      const std::function<bool(const ByteSink&)>& fill);
