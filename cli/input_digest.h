#pragma once

#include <memory>
#include <string>
#include <string_view>

// The SHA-256 of the bytes of an input, fed in the pieces it is read in,
// for the header of tarvex-convert's --working file. OpenSSL's libcrypto
// computes it, with the processor's SHA instructions where it has them: the
// digest sees every byte of the input, and must cost little beside the
// conversion.
//   InputDigest d; d.Add("ab"); d.Add("c"); d.Hex()
//     -> "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"

struct evp_md_ctx_st;

namespace tarvex::cli {

class InputDigest {
  public:
    InputDigest();
    InputDigest(const InputDigest&) = delete;
    InputDigest& operator=(const InputDigest&) = delete;

    void Add(std::string_view bytes);
    // The 64 lower-case hex digits of the bytes added so far; more may be
    // added after.
    std::string Hex() const;

  private:
    struct FreeContext {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, FreeContext> m_context;
};

}  // namespace tarvex::cli
