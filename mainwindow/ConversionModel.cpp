/*
 * Keeps the category, the unit pair, the typed entry and the last result apart from any widget.
 * SetCategory resets the pair to the category's first two units, and SetEntry drops the result.
 * Convert clears the result before it stores a new one, so a fault during the conversion step
 * never leaves an older result on show.
 */
#include "ConversionModel.h"

#include <utility>

namespace dravenholm {

void ConversionModel::SetCategory(int category) {
    category_ = category;
    // The category is stored even when it is out of range, but the pair then becomes NoUnit on
    // both sides. For a range that starts at unit 10 and counts 5, the pair is 10 and 11. A
    // one-unit range leaves the to side at NoUnit.
    if (category < 0 || category >= CategoryCount) {
        from_ = to_ = NoUnit;
        return;
    }
    const CategoryRange& range = CategoryRanges[static_cast<std::size_t>(category)];
    from_ = range.first;
    to_ = range.count > 1 ? static_cast<UnitIndex>(range.first + 1) : NoUnit;
}

std::string_view ConversionModel::fromName(Spelling spelling) const {
    return UnitName(from_, spelling);
}

std::string_view ConversionModel::toName(Spelling spelling) const {
    return UnitName(to_, spelling);
}

void ConversionModel::SetEntry(std::string text) {
    entry_ = std::move(text);
    ClearResult();
}

EntryConversion ConversionModel::ConvertValue(double value, int decimals,
                                              ResultFormat format) const {
    return ConvertEntry(from_, to_, value, decimals, format);
}

void ConversionModel::Convert(double value, int decimals, ResultFormat format) {
    ClearResult(); // an engine fault on the way leaves none
    SetResult(value, ConvertValue(value, decimals, format));
}

void ConversionModel::SetResult(double value, EntryConversion conversion) {
    value_ = value;
    result_ = std::move(conversion);
}

void ConversionModel::ClearResult() {
    value_ = 0;
    result_.reset();
}

std::string_view ConversionModel::resultText() const {
    return result_ ? std::string_view(result_->result) : std::string_view{};
}

} // namespace dravenholm
