/*
 * Decodes one reply into two commodity lists and a small config record. ChargeMallConfig comes
 * first because ChargeMallData holds one by value.
 */
#pragma once
// Reply of "charge/mall": the server's commodity list.

#include <string>
#include <vector>

#include "net/gameserver/Commodity.h"
#include "net/gameserver/Response.h"

namespace holdout {

struct ChargeMallConfig {
    std::string diamond;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) { io("diamond", self.diamond); }
};
HOLDOUT_JSON_RECORD(ChargeMallConfig)

struct ChargeMallData {
    std::vector<Commodity> list;
    ChargeMallConfig config;
    // Kept apart from "list": nothing here merges the two, so a search for a commodity has to
    // cover both.
    std::vector<Commodity> season_card_list;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("list", self.list);
        io("config", self.config);
        io("season_card_list", self.season_card_list);
    }
};
HOLDOUT_JSON_RECORD(ChargeMallData)

class ChargeMallResponse final : public DataResponse<ChargeMallData> {};

}  // namespace holdout
