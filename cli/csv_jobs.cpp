#include "cli/csv_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvex::cli {
namespace {

// What the head reads at a time while it looks for its first record's end.
constexpr std::size_t kHeadPiece = 64 * 1024;
constexpr std::size_t kLargestPart = std::size_t{1} << 20;
constexpr std::size_t kSmallestPart = 4 * 1024;
// Parts a job: enough that the threads finish close together.
constexpr std::uint64_t kPartsPerJob = 8;

// A part's output, kept until the part goes out: every call in order, the
// bad rows and working lines numbered from the part's start.
class PartOutput : public CsvOutput {
  public:
    void Original(std::string_view bytes) override {
        // Input bytes in a row are one call: how they are cut says nothing.
        if (!m_pieces.empty() && m_pieces.back().kind == Kind::kOriginal) {
            m_bytes.append(bytes);
            m_pieces.back().length += bytes.size();
            return;
        }
        Add(Kind::kOriginal, bytes);
    }
    void Added(std::string_view field) override { Add(Kind::kAdded, field); }
    void Appended(std::string_view bytes) override { Add(Kind::kAppended, bytes); }
    void BadRow(const std::string& message) override { Note(m_badRows, m_badText, -1, 0, message); }
    void Working(std::string_view line) override { Note(m_working, m_workingText, -1, 0, line); }
    void BadRowAt(long record, long line, std::string_view detail) override {
        Note(m_badRows, m_badText, record, line, detail);
    }
    void WorkingAt(long record, long line, std::string_view rest) override {
        Note(m_working, m_workingText, record, line, rest);
    }
    std::string& BeginWorkingAt(long record, long line) override {
        m_working.push_back({record, line, m_workingText.size(), 0});
        return m_workingText;
    }
    void EndWorkingAt() override {
        m_working.back().length = m_workingText.size() - m_working.back().at;
    }

    void Clear() {
        m_bytes.clear();
        m_pieces.clear();
        m_badText.clear();
        m_badRows.clear();
        m_workingText.clear();
        m_working.clear();
    }

    // Gives every call on to out, the records and lines numbered on from
    // those before the part.
    void SendTo(CsvOutput& out, long recordsBefore, long linesBefore) const {
        std::size_t at = 0;
        for (const Piece& piece : m_pieces) {
            const std::string_view bytes(m_bytes.data() + at, piece.length);
            at += piece.length;
            switch (piece.kind) {
                case Kind::kOriginal:
                    out.Original(bytes);
                    break;
                case Kind::kAdded:
                    out.Added(bytes);
                    break;
                case Kind::kAppended:
                    out.Appended(bytes);
                    break;
            }
        }
        for (const Numbered& bad : m_badRows) {
            const std::string_view text(m_badText.data() + bad.at, bad.length);
            if (bad.record < 0) {
                out.BadRow(std::string(text));
            } else {
                out.BadRowAt(recordsBefore + bad.record, linesBefore + bad.line, text);
            }
        }
        for (const Numbered& line : m_working) {
            const std::string_view text(m_workingText.data() + line.at, line.length);
            if (line.record < 0) {
                out.Working(text);
            } else {
                out.WorkingAt(recordsBefore + line.record, linesBefore + line.line, text);
            }
        }
    }

  private:
    enum class Kind : unsigned char { kOriginal, kAdded, kAppended };
    struct Piece {
        Kind kind;
        std::size_t length;
    };
    // A bad row or working line; record -1 for one given whole.
    struct Numbered {
        long record;
        long line;
        std::size_t at;
        std::size_t length;
    };

    void Add(Kind kind, std::string_view bytes) {
        m_bytes.append(bytes);
        m_pieces.push_back({kind, bytes.size()});
    }
    static void Note(std::vector<Numbered>& list, std::string& text, long record, long line,
                     std::string_view what) {
        list.push_back({record, line, text.size(), what.size()});
        text.append(what);
    }

    std::string m_bytes;
    std::vector<Piece> m_pieces;
    std::string m_badText;
    std::vector<Numbered> m_badRows;
    std::string m_workingText;
    std::vector<Numbered> m_working;
};

// A part of the input and, once a thread has done it, its conversion.
struct Part {
    std::string bytes;
    bool claimed = false;
    bool done = false;
    std::unique_ptr<PartOutput> output;
    std::unique_ptr<CsvConversion> conversion;
};

// The conversion whose output goes out next, and the records and lines of
// the input before its start.
struct Current {
    CsvConversion* conversion = nullptr;
    std::unique_ptr<CsvConversion> owned;  // none for the head
    std::unique_ptr<PartOutput> output;    // none for the head, which writes out itself
    long recordsBefore = 0;
    long linesBefore = 0;
};

class JobsRun {
  public:
    JobsRun(CsvConversion& head, CsvOutput& output, const CsvJobsInput& input, int jobs,
            std::size_t partSize)
        : m_head(head),
          m_output(output),
          m_input(input),
          m_jobs(std::max(jobs, 1)),
          m_partSize(std::max<std::size_t>(partSize, 1)),
          m_window(static_cast<std::size_t>(2 * m_jobs + 2)) {}

    bool Run();

  private:
    // Reads up to size bytes; false at the end or on an error.
    bool ReadInto(std::string& bytes, std::size_t size);
    bool WriteFailed() const { return m_input.writeFailed && m_input.writeFailed(); }
    // The head alone up to a record's start after its first record; false
    // when the run ends there (the input, or the head, ended).
    bool HeadAlone();
    void ReadParts();
    void ConvertParts(const CsvConversion& model);
    // Takes the part that comes next in the input's order, converted;
    // nullptr when none is left.
    std::unique_ptr<Part> NextDone();
    void Stop();

    CsvConversion& m_head;
    CsvOutput& m_output;
    const CsvJobsInput& m_input;
    const int m_jobs;
    const std::size_t m_partSize;
    const std::size_t m_window;

    bool m_readFailed = false;  // written by the reader, read once it has ended
    bool m_inputEnded = false;
    std::string m_carry;  // read past the head's last record, for the first part

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Part>> m_parts;  // in the input's order
    bool m_readingDone = false;
    bool m_stop = false;
};

bool JobsRun::ReadInto(std::string& bytes, std::size_t size) {
    const std::size_t had = bytes.size();
    bytes.resize(had + size);
    const long got = m_input.read(bytes.data() + had, size);
    if (got <= 0) {
        bytes.resize(had);
        if (got < 0) m_readFailed = true;
        m_inputEnded = true;
        return false;
    }
    bytes.resize(had + static_cast<std::size_t>(got));
    if (m_input.sawBytes) m_input.sawBytes(std::string_view(bytes).substr(had));
    return true;
}

bool JobsRun::HeadAlone() {
    std::string piece;
    // Until the first record has ended: the delimiter and the columns are
    // known then, and the later parts can be read as the head reads them.
    while (!m_head.FirstRecordDone()) {
        piece.clear();
        if (!ReadInto(piece, kHeadPiece)) {
            if (!m_readFailed && !m_head.Stopped()) m_head.Finish();
            return false;
        }
        if (!m_head.Feed(piece) || WriteFailed()) return false;
    }
    // On to a record's start: up to each LF in turn, until the head says
    // the LF ended a record (and not a line within a quoted field).
    std::string rest;
    std::size_t at = 0;
    while (!m_head.AtRecordStart()) {
        if (at == rest.size()) {
            rest.clear();
            at = 0;
            if (!ReadInto(rest, kHeadPiece)) {
                if (!m_readFailed && !m_head.Stopped()) m_head.Finish();
                return false;
            }
        }
        const std::size_t lineEnd = rest.find('\n', at);
        const std::size_t end = lineEnd == std::string::npos ? rest.size() : lineEnd + 1;
        if (!m_head.Feed(std::string_view(rest).substr(at, end - at)) || WriteFailed()) {
            return false;
        }
        at = end;
    }
    m_carry.assign(rest, at, std::string::npos);
    return true;
}

void JobsRun::ReadParts() {
    std::string carry = std::move(m_carry);
    bool more = true;
    while (more) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stop || m_parts.size() < m_window; });
            if (m_stop) break;
        }
        auto part = std::make_unique<Part>();
        part->bytes = std::move(carry);
        carry.clear();
        while (more && part->bytes.size() < m_partSize) {
            more = ReadInto(part->bytes, m_partSize - part->bytes.size());
        }
        // A part ends after its last LF, and what follows begins the next
        // one; a part without one reads on until it has one. The last part
        // is all that is left.
        std::size_t searched = 0;  // where no LF is, before
        std::size_t lineEnd = std::string::npos;
        while (more) {
            const std::size_t found = std::string_view(part->bytes).substr(searched).rfind('\n');
            if (found != std::string_view::npos) {
                lineEnd = searched + found;
                break;
            }
            searched = part->bytes.size();
            more = ReadInto(part->bytes, m_partSize);
        }
        if (more) {
            carry.assign(part->bytes, lineEnd + 1, std::string::npos);
            part->bytes.resize(lineEnd + 1);
        }
        if (part->bytes.empty()) continue;
        {
            const std::lock_guard lock(m_mutex);
            m_parts.push_back(std::move(part));
        }
        m_changed.notify_all();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_readingDone = true;
    }
    m_changed.notify_all();
}

void JobsRun::ConvertParts(const CsvConversion& model) {
    for (;;) {
        Part* part = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] {
                if (m_stop) return true;
                for (const auto& p : m_parts) {
                    if (!p->claimed) return true;
                }
                return m_readingDone;
            });
            if (m_stop) return;
            for (const auto& p : m_parts) {
                if (!p->claimed) {
                    part = p.get();
                    break;
                }
            }
            if (part == nullptr) return;  // read and claimed, every part
            part->claimed = true;
        }
        // The part's deque entry stays until the part is done: it cannot
        // go out before.
        part->output = std::make_unique<PartOutput>();
        part->conversion = model.Continuation(*part->output);
        part->conversion->Feed(part->bytes);
        {
            const std::lock_guard lock(m_mutex);
            part->done = true;
        }
        m_changed.notify_all();
    }
}

std::unique_ptr<Part> JobsRun::NextDone() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return m_stop || (!m_parts.empty() && m_parts.front()->done) ||
               (m_parts.empty() && m_readingDone);
    });
    if (m_stop || m_parts.empty()) return nullptr;
    std::unique_ptr<Part> part = std::move(m_parts.front());
    m_parts.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return part;
}

void JobsRun::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
}

bool JobsRun::Run() {
    if (!HeadAlone()) return !m_readFailed;
    // The parts are converted by conversions made like one that is never fed.
    PartOutput unused;
    const std::unique_ptr<CsvConversion> model = m_head.Continuation(unused);
    std::thread reader([this] { ReadParts(); });
    std::vector<std::thread> workers;
    for (int i = 0; i < m_jobs; ++i) workers.emplace_back([&] { ConvertParts(*model); });

    Current current;
    current.conversion = &m_head;
    bool ended = true;  // the input ended, without a stop
    while (std::unique_ptr<Part> part = NextDone()) {
        if (current.conversion->AtRecordStart()) {
            // The part begins a record: it goes out as it was converted.
            const long recordsBefore = current.recordsBefore + current.conversion->RecordsRead();
            const long linesBefore = current.linesBefore + current.conversion->LineEndsRead();
            if (current.owned) m_head.Absorb(*current.owned);
            current.owned = std::move(part->conversion);
            current.output = std::move(part->output);
            current.conversion = current.owned.get();
            current.recordsBefore = recordsBefore;
            current.linesBefore = linesBefore;
            current.output->SendTo(m_output, recordsBefore, linesBefore);
        } else if (current.output) {
            // Cut within a record: fed on to the conversion before it.
            current.output->Clear();
            current.conversion->Feed(part->bytes);
            current.output->SendTo(m_output, current.recordsBefore, current.linesBefore);
        } else {
            m_head.Feed(part->bytes);
        }
        if (current.conversion->Stopped() || WriteFailed()) {
            ended = false;
            break;
        }
    }
    Stop();
    reader.join();
    for (std::thread& worker : workers) worker.join();
    ended = ended && !m_readFailed;
    if (ended) {
        // The last record ends with the input.
        if (current.output) {
            current.output->Clear();
            current.conversion->EndInput();
            current.output->SendTo(m_output, current.recordsBefore, current.linesBefore);
        } else {
            m_head.EndInput();
        }
    }
    if (current.owned) m_head.Absorb(*current.owned);
    if (ended) m_head.EndTotals();
    return !m_readFailed;
}

}  // namespace

int DefaultJobs(std::uint64_t inputSize) {
    if (inputSize < kJobsFromSize) return 1;
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, kMostJobs);
}

std::size_t JobsPartSize(std::uint64_t inputSize, int jobs) {
    const std::uint64_t parts = kPartsPerJob * static_cast<std::uint64_t>(std::max(jobs, 1));
    return static_cast<std::size_t>(
        std::clamp<std::uint64_t>(inputSize / parts, kSmallestPart, kLargestPart));
}

bool ConvertInJobs(CsvConversion& head, CsvOutput& output, const CsvJobsInput& input, int jobs,
                   std::size_t partSize) {
    JobsRun run(head, output, input, jobs, partSize);
    return run.Run();
}

}  // namespace tarvex::cli
