#pragma once
#include <cstdint>

#include "link/product.h"

// Called for every identify reply on the link. A device of another product ends
// all exchange with it until the program restarts.
void product_check(uint16_t code, uint8_t model);
