/*
 * Logs the differences between the item tables of two data sets as soon as the component starts.
 * OnStart sends one table after another through CompareTable, which pairs rows by id and compares
 * the pairs with AreSame. The rows of the first set that stay without a partner are kept in
 * missingInFirst.
 */
#include "foundation/data/tools/compare_datamodel.h"

#include "engine/core/log.h"

using engine::log::Info;

namespace {

template <class Row>
bool AreSame(const Row& a, const Row& b) {
    return engine::SameFields(a, b);
}

// A hat's download link may differ.
bool AreSame(Hat a, const Hat& b) {
    // The first row is a copy, so levelling the link here leaves the table untouched. Being no
    // template, this overload is preferred for hats.
    a.urlDownload = b.urlDownload;
    return engine::SameFields(a, b);
}

// Answers the rows of the first table that found no partner.
template <class Row>
std::vector<Row> CompareTable(std::string_view title, std::vector<Row> unmatched, const std::vector<Row>& second) {
    Info("***{}***", title);
    for (std::size_t index = 0; index < second.size(); ++index) {
        const Row& row = second[index];
        // With rows A and B in the first table and B and C in the second, B is paired, C is logged
        // as not found at index 1, and A is left over and returned.
        const auto partner = std::ranges::find(unmatched, row.id, &Row::id);
        if (partner == unmatched.end()) {
            Info("{}.- Second: {} not found", index, row.id);
            continue;
        }
        if (!AreSame(*partner, row)) Info("{}.-{} not the same", index, row.id);
        // Removing the partner makes each row count once, so a repeated id in the second table
        // needs a second row in the first. The iterator is invalid afterwards, so the comparison
        // has to come before.
        unmatched.erase(partner);
    }
    for (const Row& row : unmatched) Info("First: {} not repeated...", row.id);
    return unmatched;
}

}  // namespace

void CompareDatamodel::OnStart() {
    Info("ComparingDataModels");
    if (first.Items.Egg.size() != second.Items.Egg.size()) {
        Info("Different amount of Items: {} != {}", first.Items.Egg.size(), second.Items.Egg.size());
    }

    using Items = decltype(Datamodel::Items);
    // The member pointer selects the same table in all three data sets. Its type is left open
    // because each table has its own row type.
    const auto compare = [this](std::string_view title, auto table) {
        missingInFirst.Items.*table = CompareTable(title, first.Items.*table, second.Items.*table);
    };
    compare("EGG", &Items::Egg);
    compare("EGG REWARD ON DUPLICATE", &Items::EggRewardOnDuplicate);
    compare("Gem", &Items::Gem);
    compare("Pinata", &Items::Pinata);
    compare("PuzzleItem", &Items::PuzzleItem);
    compare("Coin", &Items::Coin);
    compare("Toy", &Items::Toy);
    compare("Hat", &Items::Hat);
    Info("Finished comparing dataModels");
}
