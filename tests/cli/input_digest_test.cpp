// The SHA-256 of the --working file's header against digests computed
// elsewhere: FIPS 180-2's examples and sha256sum of a ledger's first lines,
// whole and fed in pieces that cut the hash's 64-byte blocks anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/input_digest.h"
#include "tests/test_name.h"

namespace tarvex::cli {
namespace {

struct DigestCase {
    const char* name;
    std::string input;
    const char* sha256;
};

const DigestCase kDigestCases[] = {
    {"empty input", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"a million a", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // The ledger of bench/csv/make_ledger.py, its header and two bookings.
    {"ledger lines",
     "Datum;Buchungstext;Betrag;Konto\r\n1999-03-14;\"Miete, \"\"Am Markt\"\"\";-1.250,00;4210\r\n"
     "1999-03-14;\"Schrauben, M6\";\"89,90\";3400\r\n",
     "d730aeafcccae73ac39d9711b6693d501518b4c4c34dbc52ac3b5055681a743d"},
};

class Digests : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Digests, AreTheBytesWholeOrInAnyPieces) {
    const DigestCase& c = GetParam();
    InputDigest whole;
    whole.Add(c.input);
    EXPECT_EQ(whole.Hex(), c.sha256);
    // Pieces of 1, 63, 64 and 65 bytes and more, one after the other, and
    // empty pieces between them, as reads return them.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{64},
                                    std::size_t{65}, std::size_t{4096}}) {
        InputDigest pieces;
        for (std::size_t at = 0; at < c.input.size(); at += piece) {
            pieces.Add(std::string_view(c.input).substr(at, piece));
            pieces.Add({});
        }
        EXPECT_EQ(pieces.Hex(), c.sha256) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Sha256, Digests, ::testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

TEST(InputDigest, GoesOnAfterTellingTheBytesSoFar) {
    InputDigest digest;
    digest.Add("ab");
    EXPECT_EQ(digest.Hex(), "fb8e20fc2e4c3f248c60c39bd652f3c1347298bb977b8b4d5903b85055620603");
    digest.Add("c");
    EXPECT_EQ(digest.Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace tarvex::cli
