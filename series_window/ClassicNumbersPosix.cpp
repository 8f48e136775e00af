#include <locale.h>

#include "ClassicNumbers.h"

ClassicNumbers::ClassicNumbers() : earlier_(nullptr), classic_(nullptr) {
    const locale_t current = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (!current) return;
    const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", current);
    if (!classic) {
        freelocale(current);
        return;
    }
    classic_ = classic;
    earlier_ = uselocale(classic);
}

ClassicNumbers::~ClassicNumbers() {
    if (!classic_) return;
    uselocale(static_cast<locale_t>(earlier_));
    freelocale(static_cast<locale_t>(classic_));
}
