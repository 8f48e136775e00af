#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace scroll_bar_parts_detail {

// Reaches the bar's own protected initStyleOption: a pointer to a member
// named through a derived class may be taken there and applied to any bar.
struct StyleOptionOf : QScrollBar {
    static QStyleOptionSlider Of(const QScrollBar& bar) {
        QStyleOptionSlider option;
        (bar.*&StyleOptionOf::initStyleOption)(&option);
        return option;
    }
};

}  // namespace scroll_bar_parts_detail

// Where the style lays out a part of a scroll bar (an arrow, the trough on
// either side of the thumb, the thumb), in the bar's coordinates, from the
// same style option that the bar paints and takes clicks with.
inline QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = scroll_bar_parts_detail::StyleOptionOf::Of(bar);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

inline QRect ThumbRect(const QScrollBar& bar) {
    return ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
}
