#pragma once
// Whether this build runs under AddressSanitizer, for the few tests whose
// measure the sanitizer changes by itself (resident memory held in its
// quarantine, file descriptors its own probes need).

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif
#else
inline constexpr bool Sanitized = false;
#endif
