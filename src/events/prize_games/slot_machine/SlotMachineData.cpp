/*
 * Reads the server's slot machine answers into plain structs and keeps nothing between calls.
 * Symbols change here from the server's numbers, which start at 1, to indexes from 0, so that reel
 * stops, wins and blinking columns all speak of the same index. Optional parts that an answer
 * leaves out stay empty or at their defaults.
 */
#include "events/prize_games/slot_machine/SlotMachineData.h"

#include "base/Strings.h"

namespace velmora {
namespace {

constexpr int kFullHearts = 5;

std::optional<ExtraRowTime> ReadExtraRow(const Json& rows, std::string_view key) {
    const Json& row = rows[key];
    // Empty means that the row doesn't play, which is not the same as a row with 0 seconds left.
    if (row.IsAbsent()) return std::nullopt;
    if (row.Text() == "unlimited") return ExtraRowTime{.unlimited = true};
    return ExtraRowTime{.seconds = row.AsDouble()};
}

SpinRowData ReadRow(const Json& row) {
    SpinRowData data;
    if (row.Has("reward")) data.reward = row["reward"].Text();
    const Json::List& symbols = row["spin_data"].Items();
    for (size_t column = 0; column < symbols.size() && column < data.spinData.size(); ++column)
        data.spinData[column] = SymbolIndexOf(symbols[column]);
    for (const auto& [symbol, count] : row["win_combinations"].Members()) {
        // Key "3" is stored as index 2. A key that is no number adds nothing.
        if (const std::optional<int> number = ParseInt(symbol)) data.winData.push_back(*number - 1);
    }
    return data;
}

} // namespace

int SymbolIndexOf(const Json& symbol) {
    const std::string text = symbol.Text();
    // "3" gives 2 and "joker" gives 5. Unreadable text counts as 1 and gives 0, and "9" is clamped
    // to 6 and gives 5, so the result is a valid index whatever the server sends.
    const int number = text == "joker" ? kSlotSymbolCount : ParseInt(text).value_or(1);
    return std::clamp(number, 1, kSlotSymbolCount) - 1;
}

SlotMachineData SlotMachineData::Parse(const Json& answer) {
    SlotMachineData data;
    data.coins = answer.At("coins").AsInt();
    data.jokersLeft = answer["jokers_left"].Text();
    data.freeSpins = answer.At("free_spins").AsInt();
    const Json& spinInfo = answer.At("spin_info");
    data.freeSpinPrice = Price::Parse(spinInfo.At("free_spin"), "price");
    data.diamondSpinPrice = spinInfo.At("paid_spin").At("price").AsInt();
    const Json& rows = answer["extra_rows"];
    data.extraRow1 = ReadExtraRow(rows, "extra_row_1");
    data.extraRow3 = ReadExtraRow(rows, "extra_row_3");
    data.freeSpinRechargeTime = answer["free_spin_recharge_time"].AsDouble();
    const Json& interval = answer["free_spin_interval"];
    data.hasFreeSpinInterval = interval.HasValue();
    // An interval with another status still sets hasFreeSpinInterval, but leaves nextHeartIn
    // empty.
    if (interval.IsObject() && interval["status"].Text() == "1") data.nextHeartIn = interval.At("counter").AsDouble();
    for (const auto& [id, box] : answer["reward_progress"].Members()) {
        const Json& progress = box.At("final_reward");
        data.boxProgress.emplace_back(progress.At("numOwned").AsInt(), progress.At("numTotal").AsInt());
    }
    data.isCompleted = answer["event_completed_status"].Text() == "True";
    if (data.isCompleted) {
        data.completedText = answer["congartulations_message"].Text() + "\n" + answer["completed_message"].Text();
    }
    return data;
}

std::vector<int> SpinRowData::WinningColumns() const {
    std::vector<int> columns;
    for (int column = 0; column < kSlotColumns; ++column) {
        const int symbol = spinData[column];
        // With winData {2} and the symbols 2, 5, 2, 0, 3 the columns are 0, 1 and 2, as 5 is the
        // joker.
        if (symbol == kSlotJoker || std::ranges::find(winData, symbol) != winData.end()) columns.push_back(column);
    }
    // The loop also collects jokers in a row that won nothing, and those must not blink.
    if (winData.empty()) columns.clear();
    return columns;
}

SpinAnswer SpinAnswer::Parse(const Json& answer) {
    SpinAnswer spin;
    for (int row = 0; row < kSlotRows; ++row) {
        const Json& entry = answer["extra_row_" + std::to_string(row + 1)];
        if (entry.IsObject()) spin.rows[row] = ReadRow(entry);
    }
    if (const std::optional<int> left = ParseInt(answer["spins_left"].Text())) spin.spinsLeft = *left;
    if (const std::optional<double> interval = ParseDouble(answer["free_spin_interval"].Text()))
        spin.freeSpinInterval = *interval;
    return spin;
}

std::vector<BuyBubbleData> BuyBubbleData::ParseList(const Json& answer) {
    std::vector<BuyBubbleData> packets;
    for (const auto& [key, packet] : answer.Members()) {
        if (!packet.IsObject()) continue;
        BuyBubbleData data{.price = Price::Parse(packet, "price"), .amount = packet["amount"].Text()};
        if (packet.Has("duration")) data.amount = packet["duration"].Text();
        packets.push_back(std::move(data));
    }
    return packets;
}

PayTableData PayTableData::Parse(const Json& answer) {
    PayTableData table;
    const Json& multiplier = answer["active_bonus_multiplier"];
    // The word "false" may stand here in place of the multiplier; the time then stays empty and
    // the popup hides its timer.
    if (multiplier.HasValue() && ToLower(multiplier.Text()) != "false")
        table.multiplierTimeLeft = multiplier.TryGetDouble("time_left");
    for (const auto& [key, row] : answer["pay_table"].Members())
        table.rows.push_back({row["3"].Text(), row["4"].Text(), row["5"].Text()});
    return table;
}

double SlotRules::SecondsUntilHeartsFull(double nextHeartIn, double rechargeTime, int hearts) {
    // The heart now recharging is covered by nextHeartIn, hence the 1 taken off: with 2 hearts,
    // 100 seconds to the next and 600 for each, the result is 100 + 600 * 2 = 1300. From 4 hearts
    // up, only nextHeartIn counts.
    return nextHeartIn + rechargeTime * std::max(0, kFullHearts - 1 - hearts);
}

} // namespace velmora
