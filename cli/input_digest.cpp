#include "cli/input_digest.h"

#include <openssl/evp.h>

#include <new>

namespace tarvex::cli {
namespace {

// The context cannot be made or begun only when memory runs out.
EVP_MD_CTX* Checked(EVP_MD_CTX* context) {
    if (context == nullptr) throw std::bad_alloc();
    return context;
}

}  // namespace

void InputDigest::FreeContext::operator()(evp_md_ctx_st* context) const {
    EVP_MD_CTX_free(context);
}

InputDigest::InputDigest() : m_context(Checked(EVP_MD_CTX_new())) {
    if (EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
}

void InputDigest::Add(std::string_view bytes) {
    EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
}

std::string InputDigest::Hex() const {
    // Finished on a copy, so that the digest of the bytes so far can go on.
    const std::unique_ptr<evp_md_ctx_st, FreeContext> copy(Checked(EVP_MD_CTX_new()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_MD_CTX_copy_ex(copy.get(), m_context.get()) != 1 ||
        EVP_DigestFinal_ex(copy.get(), digest, &length) != 1) {
        throw std::bad_alloc();
    }
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHexDigits[digest[i] >> 4];
        hex += kHexDigits[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace tarvex::cli
