#include "PainelOperacao.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

const QColor corTopo(0xAE, 0xAE, 0xAE);
const QColor corOrdem(0x6F, 0x6F, 0x6F);
const QColor corSelecao(0x00, 0x66, 0x97);
constexpr int margem = 6;

struct Fontes {
    QFont texto;
    QFont negrito;
    QFont ordem;
};

Fontes fontes(const QStyleOptionViewItem& option) {
    Fontes f{option.font, option.font, option.font};
    f.negrito.setBold(true);
    f.ordem.setBold(true);
    if (f.ordem.pointSizeF() > 0)
        f.ordem.setPointSizeF(f.ordem.pointSizeF() * 1.6);
    else
        f.ordem.setPixelSize(f.ordem.pixelSize() * 8 / 5);
    return f;
}

// The width a text takes, rounded up: a width rounded down would elide the text it was measured for.
int largura(const QFontMetrics& m, const QString& texto) {
    return m.horizontalAdvance(texto) + 2;
}

int alturaTopo(const Fontes& f) {
    return std::max(QFontMetrics(f.ordem).height(), QFontMetrics(f.negrito).height()) + 6;
}

// Six lines of text: LINHA_6 takes two.
int alturaCorpo(const Fontes& f) {
    return 6 * QFontMetrics(f.texto).lineSpacing() + 8;
}

void desenharTopo(QPainter& p, const QRect& topo, const Fontes& f, const QModelIndex& index) {
    p.fillRect(topo, corTopo);
    p.setPen(Qt::white);

    const QString sequencia = PainelOperacaoDelegate::texto(index, QStringLiteral("SEQUENCIA_OPERACAO"));
    const QFontMetrics mOrdem(f.ordem);
    const QRect ordem(topo.left() + 3, topo.top() + 2, std::max(36, largura(mOrdem, sequencia) + 12),
                      topo.height() - 4);
    p.fillRect(ordem, corOrdem);
    p.setFont(f.ordem);
    p.drawText(ordem, Qt::AlignCenter, sequencia);

    p.setFont(f.negrito);
    const QFontMetrics m(f.negrito);
    const QString peso = PainelOperacaoDelegate::texto(index, QStringLiteral("PESO_OPERACAO"));
    const int larguraPeso = std::min(largura(m, peso), topo.width() / 3);
    const QRect rPeso(topo.right() - margem - larguraPeso, topo.top(), larguraPeso, topo.height());
    p.drawText(rPeso, Qt::AlignRight | Qt::AlignVCenter, m.elidedText(peso, Qt::ElideRight, larguraPeso));

    int x = ordem.right() + 1 + margem;
    const QString data = PainelOperacaoDelegate::texto(index, QStringLiteral("DATA_OPERACAO"));
    const int larguraData = std::min(largura(m, data), std::max(0, rPeso.left() - margem - x));
    p.drawText(QRect(x, topo.top(), larguraData, topo.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(data, Qt::ElideRight, larguraData));
    x += larguraData + 2 * margem;
    const QString operacao = PainelOperacaoDelegate::texto(index, QStringLiteral("OPERACAO"));
    const int larguraOperacao = std::max(0, rPeso.left() - margem - x);
    p.drawText(QRect(x, topo.top(), larguraOperacao, topo.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(operacao, Qt::ElideRight, larguraOperacao));
}

void desenharLinhas(QPainter& p, const QRect& corpo, const Fontes& f, const QModelIndex& index,
                    const QColor& cor) {
    p.setFont(f.texto);
    p.setPen(cor);
    const QFontMetrics m(f.texto);
    const int altura = m.lineSpacing();
    const auto linha = [&](int n) {
        return PainelOperacaoDelegate::texto(index, QStringLiteral("LINHA_%1").arg(n));
    };
    QRect r(corpo.left(), corpo.top(), corpo.width(), altura);

    const QString linha4 = linha(4);
    const int largura4 = std::min(largura(m, linha4), corpo.width() / 2);
    p.drawText(QRect(r.right() - largura4, r.top(), largura4, altura), Qt::AlignRight | Qt::AlignVCenter,
               m.elidedText(linha4, Qt::ElideRight, largura4));
    const int largura1 = std::max(0, r.width() - largura4 - margem);
    p.drawText(QRect(r.left(), r.top(), largura1, altura), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(linha(1), Qt::ElideRight, largura1));

    for (int n : {2, 3, 5}) {
        r.translate(0, altura);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, m.elidedText(linha(n), Qt::ElideRight, r.width()));
    }

    r.translate(0, altura);
    const QRect duas(r.left(), r.top(), r.width(), 2 * altura);
    p.save();
    p.setClipRect(duas);
    p.drawText(duas, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, linha(6));
    p.restore();
}

} // namespace

QString PainelOperacaoDelegate::texto(const QModelIndex& index, const QString& coluna) {
    const QAbstractItemModel* model = index.model();
    if (!model)
        return {};
    const int colunas = model->columnCount(index.parent());
    for (int c = 0; c < colunas; ++c) {
        // Names of another length never match, whatever their case.
        const QString nome = model->headerData(c, Qt::Horizontal).toString();
        if (nome.size() == coluna.size() && nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return model->index(index.row(), c, index.parent()).data(Qt::DisplayRole).toString();
    }
    return {};
}

void PainelOperacaoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const Fontes f = fontes(option);
    const QRect painel = option.rect.adjusted(1, 1, -1, -1);
    const bool selecionado = option.state.testFlag(QStyle::State_Selected);

    painter->save();
    painter->fillRect(painel, option.palette.base());
    const QRect topo(painel.left(), painel.top(), painel.width(), alturaTopo(f));
    desenharTopo(*painter, topo, f, index);
    const QRect corpo(painel.left() + margem, topo.bottom() + 5, painel.width() - 2 * margem,
                      painel.bottom() - topo.bottom() - 5);
    desenharLinhas(*painter, corpo, f, index, option.palette.color(QPalette::Text));
    painter->setPen(QPen(selecionado ? corSelecao : corTopo, selecionado ? 2 : 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(painel.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool PainelOperacaoDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStringList linhas{QStringList{
        texto(index, QStringLiteral("SEQUENCIA_OPERACAO")), texto(index, QStringLiteral("DATA_OPERACAO")),
        texto(index, QStringLiteral("OPERACAO")), texto(index, QStringLiteral("PESO_OPERACAO"))}
                           .join(QStringLiteral("  "))};
    for (int n = 1; n <= 6; ++n)
        if (const QString linha = texto(index, QStringLiteral("LINHA_%1").arg(n)); !linha.trimmed().isEmpty())
            linhas << linha;
    QToolTip::showText(event->globalPos(), linhas.join(u'\n'), view);
    return true;
}

QSize PainelOperacaoDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    if (m_alturaMedida < 0 || option.font != m_fonteMedida) {
        const Fontes f = fontes(option);
        m_fonteMedida = option.font;
        m_alturaMedida = alturaTopo(f) + alturaCorpo(f) + 2;
    }
    int largura = 300;
    if (const auto* view = qobject_cast<const QListView*>(option.widget))
        largura = std::max(200, view->viewport()->width() - 2 * view->spacing() - 1);
    return {largura, m_alturaMedida};
}
