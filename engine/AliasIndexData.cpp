// The unit alias index as made when the program was built.
#include "AliasIndex.h"

namespace dravenholm::detail {

namespace {
using namespace std::string_view_literals;
#include "AliasIndex.inc"
} // namespace

const AliasIndexView& UnitAliasIndex() {
    static const AliasIndexView view{Entries, Names, Listed, ListedStart};
    return view;
}

} // namespace dravenholm::detail
