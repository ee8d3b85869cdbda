#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Hides secret values in a copy of link traffic before it is printed: the value
// after a secret key (spaces allowed before '=') up to '\n', '\r' or the end of
// the text becomes '*' bytes. The secret keys are the passwords (PWD, NEWPWD)
// and the Wi-Fi passphrases (AP_KEY, STA_KEY). A text ends before its frame's
// CRC.
//
// One SecretMask follows one direction of traffic: a frame cut across blocks is
// kept until it is whole, so its values are masked the same however it was cut.
class SecretMask {
public:
    // Masks the next n bytes of the traffic in place.
    void mask(uint8_t* bytes, size_t n);

private:
    std::vector<uint8_t> arriving_;  // the start of a frame still arriving, as received
};
