#pragma once

#include "cli/checked_output.h"
#include "cli/line_reader.h"

// Standard input and output of tarvex-convert, every read and write checked.
// A descriptor the caller left closed (">&-", "<&-") is taken over by
// /dev/null at once, so that no file the program opens later can land on it
// and receive the output; reading or writing it still fails with EBADF.

namespace tarvex::cli {

class StandardStreams {
  public:
    StandardStreams();

    LineReader& Input() { return m_input; }
    CheckedOutput& Output() { return m_output; }

    // Writes out the rest of the output. On a failed read or write, one line
    // on stderr names it, and the result is false.
    bool Finish();

  private:
    LineReader m_input;
    CheckedOutput m_output;
};

}  // namespace tarvex::cli
