#pragma once

// GALOPEX_ADDRESS_SANITIZED: this build runs under AddressSanitizer, whose shadow memory needs
// more address space than any cap a test of running out of memory could set.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GALOPEX_ADDRESS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(GALOPEX_ADDRESS_SANITIZED)
#define GALOPEX_ADDRESS_SANITIZED 1
#endif
