#include "fills.h"

std::string_view FillName(FillKind fill) {
    switch (fill) {
        case FillKind::Random:
            return "Zufallszahlen";
        case FillKind::Ascending:
            return "Aufsteigend";
        case FillKind::Descending:
            return "Absteigend";
        case FillKind::SameValue:
            return "Gleiche Elemente";
    }
    return {};
}
