/*
 * Works out which addresses a device search asks. Text from the environment or the setting is
 * split at commas and parsed; without either, the system's adapters are listed and turned into
 * broadcast addresses. Addresses become host byte order as they are read, so the masking here
 * works on plain numbers.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "link/discovery.h"

namespace {

bool listed(const std::vector<AdapterAddress>& adapters, size_t upto, const std::string& name) {
    return std::any_of(adapters.begin(), adapters.begin() + long(upto),
                       [&](const AdapterAddress& a) { return a.name == name; });
}

void add_address(std::vector<uint32_t>& out, const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return;
    // The early return guarantees a non-space character, so the second search cannot fail.
    const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    in_addr a{};
    if (inet_pton(AF_INET, trimmed.c_str(), &a) == 1 && a.s_addr != 0) out.push_back(ntohl(a.s_addr));
}

}  // namespace

std::vector<uint32_t> discover_broadcasts(const std::vector<AdapterAddress>& adapters) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < adapters.size(); ++i) {
        const AdapterAddress& a = adapters[i];
        if (listed(adapters, i, a.name)) continue;  // only the adapter's first address counts
        if (a.name.find("VMware") != std::string::npos || a.address == 0) continue;
        out.push_back((a.address & 0xFFFFFF00u) | 0xFFu);
    }
    return out;
}

std::vector<uint32_t> discover_parse_list(const char* list) {
    std::vector<uint32_t> out;
    std::string rest = list ? list : "";
    // An empty piece, as between two commas, is skipped by add_address.
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
        add_address(out, rest.substr(0, comma));
    add_address(out, rest);
    return out;
}

std::vector<AdapterAddress> discover_adapters() {
    std::vector<AdapterAddress> out;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return out;
    for (const ifaddrs* i = all; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        out.push_back({i->ifa_name ? i->ifa_name : "", ntohl(in->sin_addr.s_addr)});
    }
    freeifaddrs(all);
    return out;
}

std::vector<uint32_t> discover_targets(const char* setting) {
    // A variable that is set but empty still wins and yields no targets.
    if (const char* env = std::getenv("KELVORA_DISCOVER")) return discover_parse_list(env);
    if (setting && *setting) return discover_parse_list(setting);
    return discover_broadcasts(discover_adapters());
}
