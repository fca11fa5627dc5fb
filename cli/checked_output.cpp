#include "cli/checked_output.h"

#include <unistd.h>

#include <cerrno>

namespace tarvex::cli {

CheckedOutput::CheckedOutput(int fd) : m_fd(fd) { m_buffer.reserve(2 * kBlockSize); }

void CheckedOutput::Drain() {
    if (!m_buffer.empty() && m_closedError != 0 && m_error == 0) m_error = m_closedError;
    std::size_t done = 0;
    while (m_error == 0 && done < m_buffer.size()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            m_error = errno;
        } else if (written == 0) {
            // write(2) never returns 0 for a non-empty request on a working
            // descriptor; treat it as the device having no room.
            m_error = ENOSPC;
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    // After a failure the rest is dropped: nothing more can reach the reader.
    m_buffer.clear();
}

bool CheckedOutput::Finish() {
    Drain();
    return m_error == 0;
}

}  // namespace tarvex::cli
