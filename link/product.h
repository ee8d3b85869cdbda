#pragma once
#include <cstdint>

// The mixer this program drives answers the identify request with this product code and model.
constexpr uint16_t PRODUCT_CODE = 0xE001;
constexpr uint8_t PRODUCT_MODEL = 0x21;
