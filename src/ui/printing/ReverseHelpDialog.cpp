/*
 * Builds the help dialog for the print offsets. It shows the measuring picture on top, a wrapped
 * note on twips and negative margins under it, and a close button at the bottom right that accepts
 * the dialog.
 */
#include "ui/printing/ReverseHelpDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/printing/ReverseHelpPicture.h"

namespace galopex {

ReverseHelpDialog::ReverseHelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGraficoAyudaReverso"));
    setWindowTitle(QStringLiteral("Gráfico de Ayuda Reverso de los boletos"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral(
        "Los márgenes se miden en twips (1440 por pulgada, 567 por centímetro) desde el borde "
        "de la zona imprimible de la hoja; los valores negativos mueven el dibujo hacia arriba "
        "o hacia la izquierda."));
    note->setWordWrap(true);
    // The picture is created without a parent; adding it to the layout reparents it to the dialog,
    // which then owns it.
    layout->addWidget(new ReverseHelpPicture);
    layout->addWidget(note);
    auto* close = new QPushButton(QStringLiteral("&Cerrar"));
    close->setObjectName(QStringLiteral("cmdCerrar"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace galopex
