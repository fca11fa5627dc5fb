#include "app/shell/raise_request.h"

#include <algorithm>

namespace tarvex {

namespace {

const QByteArray kVerb = QByteArrayLiteral("raise");

bool IsTokenCharacter(char c) { return c > ' ' && c < '\x7f'; }

bool IsSoundTokenPart(const QByteArray& part) {
    return part.size() <= kMaxRaiseTokenSize &&
           std::all_of(part.begin(), part.end(), IsTokenCharacter);
}

}  // namespace

QByteArray RaiseRequestWith(const QByteArray& token) {
    if (token.isEmpty() || !IsSoundTokenPart(token)) {
        return kRaiseRequest;
    }
    return kVerb + ' ' + token + '\n';
}

RaiseRequestState ParseRaiseRequest(const QByteArray& received, QByteArray* token) {
    if (received.size() <= kVerb.size()) {
        return kVerb.startsWith(received) ? RaiseRequestState::Incomplete : RaiseRequestState::Bad;
    }
    if (!received.startsWith(kVerb)) {
        return RaiseRequestState::Bad;
    }
    const char separator = received.at(kVerb.size());
    if (separator == '\n') {
        if (received.size() != kRaiseRequest.size()) return RaiseRequestState::Bad;
        token->clear();
        return RaiseRequestState::Complete;
    }
    if (separator != ' ') {
        return RaiseRequestState::Bad;
    }
    const QByteArray rest = received.mid(kVerb.size() + 1);
    const qsizetype end = rest.indexOf('\n');
    const QByteArray part = end < 0 ? rest : rest.left(end);
    if (!IsSoundTokenPart(part)) {
        return RaiseRequestState::Bad;
    }
    if (end < 0) {
        return RaiseRequestState::Incomplete;
    }
    // Nothing may follow the newline, and "raise \n" names no token.
    if (end != rest.size() - 1 || part.isEmpty()) {
        return RaiseRequestState::Bad;
    }
    *token = part;
    return RaiseRequestState::Complete;
}

}  // namespace tarvex
