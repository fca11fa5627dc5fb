#include "app/platform/settings_ini.h"

#include <QStringView>
#include <utility>

namespace tarvex {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

// A section or key name as QSettings writes it: letters, digits, "_-."
// as they are, "/" as "\", every other character as %XX or %UXXXX.
QByteArray EscapedName(QStringView name) {
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c / 16];
            out += kHexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

// The name an escaped section or key name stands for; "\" is "/". Bytes
// outside an escape are taken as Latin-1, as QSettings takes them.
QString UnescapedName(const QByteArray& raw) {
    QString name;
    for (qsizetype i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '\\') {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < raw.size()) {
            const qsizetype digits = raw[i + 1] == 'U' ? 4 : 2;
            const qsizetype first = raw[i + 1] == 'U' ? i + 2 : i + 1;
            bool ok = first + digits <= raw.size();
            char16_t code = 0;
            for (qsizetype k = first; ok && k < first + digits; ++k) {
                ok = IsHexDigit(static_cast<unsigned char>(raw[k]));
                if (ok) code = static_cast<char16_t>(code * 16 + HexValue(raw[k]));
            }
            if (ok) {
                name += QChar(code);
                i = first + digits;
                continue;
            }
        }
        name += QLatin1Char(c);
        ++i;
    }
    return name;
}

QString PathOf(const QString& section, const QString& key) {
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

// "General" is QSettings' name for the keys outside any section.
QString SectionName(const QByteArray& raw) {
    const QByteArray trimmed = TrimBlanks(raw);
    if (trimmed.compare("general", Qt::CaseInsensitive) == 0) return {};
    return UnescapedName(trimmed);
}

// Whether a line ends in an odd number of backslashes: its value goes on
// in the next line.
bool ContinuesOnNextLine(const QByteArray& line) {
    qsizetype backslashes = 0;
    for (qsizetype i = line.size(); i > 0 && line[i - 1] == '\\'; --i) ++backslashes;
    return backslashes % 2 == 1;
}

void AppendCodePoint(QString& out, char32_t code) {
    if (code <= 0xFFFF) {
        out += QChar(static_cast<char16_t>(code));
    } else if (code <= 0x10FFFF) {
        out += QString::fromUcs4(&code, 1);
    }
}

void ChopTrailingBlanks(QString& text, qsizetype limit) {
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == QLatin1Char(' ') || text[n - 1] == QLatin1Char('\t'))) --n;
    text.truncate(n);
}

// The strings of a value text, unescaped as QSettings does: spaces around
// items dropped unless quoted, "," outside quotes separating items,
// backslash escapes (\n, \x41, \101...), a backslash before a line end
// joining two lines. Text outside escapes is UTF-8.
struct Unescaped {
    QString text;  // a list's last item
    bool isList = false;
    QStringList items;  // a list's items
};

// Appends what the escape sequence after a backslash stands for, its
// character `e` already taken; `i` is left after the sequence.
void AppendEscaped(const QByteArray& raw, char e, qsizetype& i, QString& text) {
    const qsizetype end = raw.size();
    switch (e) {
        case 'a': text += QLatin1Char('\a'); break;
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'v': text += QLatin1Char('\v'); break;
        case '"':
        case '?':
        case '\'':
        case '\\': text += QLatin1Char(e); break;
        case 'x': {
            if (i >= end || !IsHexDigit(static_cast<unsigned char>(raw[i]))) break;
            char32_t code = 0;
            while (i < end && IsHexDigit(static_cast<unsigned char>(raw[i]))) {
                code = (code << 4) + static_cast<char32_t>(HexValue(raw[i++]));
                if (code > 0x10FFFF) code = 0xFFFD;
            }
            AppendCodePoint(text, code);
            break;
        }
        case '\n':
        case '\r':
            // A line end after a backslash joins the lines; "\r\n" is one end.
            if (i < end && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
            break;
        default:
            if (e >= '0' && e <= '7') {
                char32_t code = static_cast<char32_t>(e - '0');
                while (i < end && raw[i] >= '0' && raw[i] <= '7') {
                    code = (code << 3) + static_cast<char32_t>(raw[i++] - '0');
                    if (code > 0x10FFFF) code = 0xFFFD;
                }
                AppendCodePoint(text, code);
            }
            // any other escaped character is dropped
            break;
    }
}

Unescaped UnescapeValue(const QByteArray& raw) {
    Unescaped out;
    QStringList& items = out.items;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype end = raw.size();
    auto skipBlanks = [&] {
        while (i < end && IsBlank(raw[i])) ++i;
        chopLimit = out.text.size();
    };
    skipBlanks();
    while (i < end) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= end) break;
            const char e = raw[i++];
            AppendEscaped(raw, e, i, out.text);
            chopLimit = out.text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopTrailingBlanks(out.text, chopLimit);
            out.isList = true;
            items.append(std::exchange(out.text, {}));
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < end && raw[j] != '\\' && raw[j] != '"' && (raw[j] != ',' || inQuotes)) ++j;
            out.text += QString::fromUtf8(raw.constData() + i, j - i);
            i = j;
        }
    }
    if (!quoted) ChopTrailingBlanks(out.text, chopLimit);
    if (out.isList) items.append(out.text);
    return out;
}

}  // namespace

QByteArray IniStringValue(const QString& text) {
    // A text that begins with "@" would read as a typed value: QSettings
    // doubles the "@".
    const QString value = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    const QList<uint> codes = value.toUcs4();
    for (const uint code : codes) {
        if (code == ';' || code == ',' || code == '=') needsQuotes = true;
        // After "\x41" or "\0", a hex digit would be read as part of the escape.
        if (escapeNextIfHexDigit && IsHexDigit(code)) {
            out += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (code) {
            case '\0':
                out += "\\0";
                escapeNextIfHexDigit = true;
                break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
            case '"':
            case '\\':
                out += '\\';
                out += static_cast<char>(code);
                break;
            default:
                if (code <= 0x1F) {
                    out += "\\x" + QByteArray::number(code, 16);
                    escapeNextIfHexDigit = true;
                } else {
                    const char32_t c = code;
                    out += QString::fromUcs4(&c, 1).toUtf8();
                }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

QByteArray IniNumberValue(qlonglong number) { return QByteArray::number(number); }

std::optional<QString> IniStringOf(const QByteArray& value) {
    Unescaped unescaped = UnescapeValue(value);
    if (unescaped.isList) return std::nullopt;
    QString& text = unescaped.text;
    if (text.startsWith(QLatin1String("@@"))) return text.mid(1);
    // A text holding a NUL character, as Qt 6 writes it.
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')'))) {
        return text.mid(8, text.size() - 9);
    }
    if (text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char(')'))) {
        for (const char* typed : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(",
                                  "@Point(", "@Invalid("}) {
            if (text.startsWith(QLatin1String(typed))) return std::nullopt;
        }
    }
    return std::move(text);
}

std::optional<QString> IniListTextOf(const QByteArray& value) {
    Unescaped unescaped = UnescapeValue(value);
    if (unescaped.isList) return unescaped.items.join(QLatin1Char(','));
    return IniStringOf(value);
}

IniDocument IniDocument::Parse(const QByteArray& text) {
    IniDocument document;
    qsizetype from = 0;
    if (text.startsWith("\xEF\xBB\xBF")) {
        document.m_byteOrderMark = text.left(3);
        from = 3;
    }
    QByteArray pending;  // a line whose value goes on in the next one
    QByteArray pendingEnd;
    while (from < text.size()) {
        qsizetype stop = from;
        while (stop < text.size() && text[stop] != '\n' && text[stop] != '\r') ++stop;
        QByteArray end;
        if (stop < text.size()) {
            end = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n'
                      ? QByteArray("\r\n")
                      : QByteArray(1, text[stop]);
        }
        QByteArray line = text.mid(from, stop - from);
        from = stop + end.size();
        if (!pending.isNull()) line = pending + pendingEnd + line;
        if (!end.isEmpty() && ContinuesOnNextLine(line)) {
            pending = line;
            pendingEnd = end;
            continue;
        }
        pending = QByteArray();
        document.AddLine(std::move(line), std::move(end));
    }
    if (!pending.isNull()) document.AddLine(pending, pendingEnd);
    return document;
}

void IniDocument::AddLine(QByteArray text, QByteArray end) {
    Line line;
    line.text = std::move(text);
    line.end = std::move(end);
    line.section = m_section;
    qsizetype start = 0;
    while (start < line.text.size() && IsBlank(line.text[start])) ++start;
    const bool blank = start == line.text.size();
    const char first = blank ? ' ' : line.text[start];
    if (blank || first == ';' || first == '#') {
        line.kind = Line::Kind::kComment;  // blank lines and comments stay as they are
    } else if (first == '[') {
        const qsizetype close = line.text.indexOf(']', start);
        if (close < 0) {
            line.kind = Line::Kind::kIrregular;
        } else {
            line.kind = Line::Kind::kSection;
            m_section = SectionName(line.text.mid(start + 1, close - start - 1));
            line.section = m_section;
        }
    } else {
        const qsizetype equals = line.text.indexOf('=', start);
        const QByteArray key = equals < 0 ? QByteArray() : TrimBlanks(line.text.left(equals));
        if (key.isEmpty()) {
            line.kind = Line::Kind::kIrregular;
        } else {
            line.kind = Line::Kind::kKey;
            line.path = PathOf(m_section, UnescapedName(key));
            line.valueStart = equals + 1;
            while (line.valueStart < line.text.size() && IsBlank(line.text[line.valueStart])) {
                ++line.valueStart;
            }
        }
    }
    if (line.kind == Line::Kind::kIrregular) m_irregular = true;
    m_lines.push_back(std::move(line));
}

QMap<QString, QByteArray> IniDocument::Values() const {
    QMap<QString, QByteArray> values;
    for (const Line& line : m_lines) {
        if (line.kind == Line::Kind::kKey) values.insert(line.path, line.text.mid(line.valueStart));
    }
    return values;
}

qsizetype IniDocument::LastLineOfSection(const QString& section) const {
    qsizetype last = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_lines.size()); ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        const bool keyOrHeader = line.kind == Line::Kind::kKey || line.kind == Line::Kind::kSection;
        if (keyOrHeader && line.section == section) last = i;
    }
    return last;
}

void IniDocument::Set(const QString& path, const QByteArray& value) {
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (it->kind == Line::Kind::kKey && it->path == path) {
            it->text = it->text.left(it->valueStart) + value;
            return;
        }
    }
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QString() : path.left(slash);
    const QString key = slash < 0 ? path : path.mid(slash + 1);

    Line line;
    line.kind = Line::Kind::kKey;
    line.section = section;
    line.path = path;
    line.text = EscapedName(key) + '=';
    line.valueStart = line.text.size();
    line.text += value;
    line.end = "\n";

    qsizetype after = LastLineOfSection(section);
    if (after < 0) {
        // A new section at the end, after a blank line as QSettings sets them apart.
        if (!m_lines.empty() && m_lines.back().end.isEmpty()) m_lines.back().end = "\n";
        if (!m_lines.empty()) m_lines.push_back(Line{Line::Kind::kComment, {}, "\n", {}, {}, 0});
        Line header;
        header.kind = Line::Kind::kSection;
        header.section = section;
        header.text = '[' + (section.isEmpty() ? QByteArray("General") : EscapedName(section)) + ']';
        header.end = "\n";
        m_lines.push_back(std::move(header));
        after = static_cast<qsizetype>(m_lines.size()) - 1;
    }
    Line& previous = m_lines[static_cast<std::size_t>(after)];
    if (previous.end.isEmpty()) previous.end = "\n";
    m_lines.insert(m_lines.begin() + after + 1, std::move(line));
}

QByteArray IniDocument::Text() const {
    QByteArray text = m_byteOrderMark;
    for (const Line& line : m_lines) {
        if (line.kind == Line::Kind::kIrregular) continue;
        text += line.text;
        text += line.end;
    }
    return text;
}

}  // namespace tarvex
