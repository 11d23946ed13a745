/*
 * Builds a centred row of a minus button, a page-number label and a plus button. A press never
 * changes the page itself: it only emits moveRequested with -1 or +1 for the owner to act on.
 * showPage rewrites the label and enables each button as pageButtons decides, so the owner must
 * call it again after every move.
 */
#include "ui/widgets/PageHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "conditions/PageButtons.h"
#include "ui/widgets/EditorControls.h"

namespace galopex {

PageHeader::PageHeader(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    previous_ = makeCommand(QStringLiteral("cmdMENOSBloque"), QStringLiteral("-"));
    next_ = makeCommand(QStringLiteral("cmdMASBloque"), QStringLiteral("+"));
    number_ = makeHeading(QString());
    number_->setObjectName(QStringLiteral("lblNumeroGrupo"));
    number_->setAlignment(Qt::AlignCenter);
    number_->setMinimumWidth(100);
    row->addStretch();
    row->addWidget(previous_);
    row->addWidget(number_);
    row->addWidget(next_);
    row->addStretch();
    connect(previous_, &QPushButton::clicked, this, [this] { emit moveRequested(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { emit moveRequested(+1); });
}

void PageHeader::showPage(int current, int last) {
    number_->setText(QStringLiteral("GRUPO %1").arg(current));
    // The header keeps no page state of its own; pageButtons alone decides from current and last
    // whether a step back or forward is offered.
    const PageButtons pages = pageButtons(current, last);
    previous_->setEnabled(pages.previous);
    next_->setEnabled(pages.next);
}

}  // namespace galopex
