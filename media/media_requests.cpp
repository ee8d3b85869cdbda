/*
 * Packs ids and indexes in 16-bit halves, low byte first: id 11 22 33 44 starts 22 11 D1 44 33.
 */
#include "media/media_requests.h"

#include "media/media_command.h"

void media_request_enter_folder(const uint8_t id[4]) {
    const uint8_t payload[] = {id[1], id[0], 0xD1, id[3], id[2], 0xD2, 0x02, 0x00, 0xD0};
    media_send(payload, sizeof payload);
}

void media_request_next_item(uint16_t index) {
    const uint8_t payload[] = {uint8_t(index), uint8_t(index >> 8), 0xD1, 0x08, 0x00, 0xD0};
    media_send(payload, sizeof payload);
}
