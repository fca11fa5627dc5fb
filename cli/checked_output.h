#pragma once

#include <string>
#include <string_view>

// Standard output for tarvex-convert: one large buffer, written with
// write(2) in blocks, every write and the final flush checked. A full disk
// (ENOSPC), a closed pipe with SIGPIPE ignored (EPIPE) or a closed
// descriptor (EBADF) is kept as the first error; from then on nothing more
// is written, and Finish() reports it.

namespace tarvex::cli {

class CheckedOutput {
  public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit CheckedOutput(int fd);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // The buffer to append to; call Written() after appending.
    std::string& Buffer() { return m_buffer; }
    // Writes out whole blocks once the buffer holds at least one.
    void Written() {
        if (m_buffer.size() >= kBlockSize) Drain();
    }
    void Write(std::string_view text) {
        m_buffer.append(text);
        Written();
    }

    // Writes out what is left; false when any write failed. Error() tells why.
    bool Finish();
    // errno of the first failed write, 0 while none failed.
    int Error() const { return m_error; }
    // Makes every write fail with this errno (a descriptor found closed at
    // start); a run that writes nothing does not fail.
    void FailWritesWith(int error) { m_closedError = error; }

  private:
    void Drain();

    int m_fd;
    int m_error = 0;
    int m_closedError = 0;
    std::string m_buffer;
};

}  // namespace tarvex::cli
