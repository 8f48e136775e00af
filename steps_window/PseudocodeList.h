#pragma once

#include <QListWidget>
#include <optional>

#include "search_algorithm.h"
#include "step.h"

// A search as short German pseudocode, one item per line: the line being
// executed marked by colour, weight and a filled arrow and named the current
// one for a screen reader; the line the search goes on with, where a step
// marks one, by a hollow arrow and named as the next. The user reads it;
// nothing in it can be chosen.
class PseudocodeList : public QListWidget {
    Q_OBJECT

public:
    explicit PseudocodeList(QWidget* parent = nullptr);

    // Shows the search's lines, the current one and the next one marked.
    void Show(SearchAlgorithm a, PseudocodeLine current,
              std::optional<PseudocodeLine> next = std::nullopt);
    PseudocodeLine Current() const { return current_; }
    std::optional<PseudocodeLine> Next() const { return next_; }

    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLines(SearchAlgorithm a);
    void MarkCurrentRow();
    bool Narrower() const;
    void TellCurrentRow();

    SearchAlgorithm algorithm_ = SearchAlgorithm::Linear;
    PseudocodeLine current_ = PseudocodeLine::Loop;
    std::optional<PseudocodeLine> next_;
    bool narrower_ = false;
};
