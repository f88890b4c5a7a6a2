#include "U_ConsultaEtiquetaLeitura.h"

#include "CodigoBarras.h"
#include "ui/messages.h"
#include "ui_U_ConsultaEtiquetaLeitura.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace {

QString html(QStringView texto) {
    return textoVisivel(texto.toString()).toHtmlEscaped();
}

QString nomeRegra(const LeituraCodigo& l) {
    switch (l.regra) {
    case LeituraCodigo::Regra::Layout: {
        QString texto = QCoreApplication::translate("TF_ConsultaEtiquetaLeitura",
                                                    "Layout da planta %1 (código de %2 caracteres)")
                            .arg(l.layout)
                            .arg(codigobarras::aparar(l.bruto).size());
        // The plant holds more than one reading for the length: the one used is always the lowest.
        if (!l.outrosLayouts.isEmpty()) {
            QStringList ids;
            for (std::int64_t id : l.outrosLayouts)
                ids << QString::number(id);
            texto += QCoreApplication::translate("TF_ConsultaEtiquetaLeitura",
                                                 "; há outros layouts para o tamanho (%1), não usados")
                         .arg(ids.join(u", "));
        }
        if (l.outrosItensNumero > 0)
            texto += QCoreApplication::translate("TF_ConsultaEtiquetaLeitura",
                                                 "; o layout tem %1 item(ns) NUMERO_CAIXA a mais, não usados")
                         .arg(l.outrosItensNumero);
        return texto;
    }
    case LeituraCodigo::Regra::Gs1:
        return QStringLiteral("GS1, %1").arg(nomeMarca(l.gs1));
    case LeituraCodigo::Regra::Nenhuma:
        break;
    }
    return l.resultado == LeituraCodigo::Resultado::Pendente
               ? QString()
               : QCoreApplication::translate("TF_ConsultaEtiquetaLeitura", "Nenhum layout para o tamanho");
}

QString item(const ItemLayout& i) {
    return i.existe ? QCoreApplication::translate("TF_ConsultaEtiquetaLeitura", "posição %1, %2 dígitos")
                          .arg(i.posicao)
                          .arg(i.digitos)
                    : QCoreApplication::translate("TF_ConsultaEtiquetaLeitura", "não há");
}

} // namespace

QString textoMarcado(const LeituraCodigo& l) {
    const QStringView b(l.bruto);
    if (l.inicioNumero < 0 || l.inicioNumero + l.tamanhoNumero > b.size())
        return html(b);
    return html(b.first(l.inicioNumero)) +
           QStringLiteral(
               "<span style=\"background-color:#FFD400; font-weight:bold; text-decoration:underline\">") +
           html(b.mid(l.inicioNumero, l.tamanhoNumero)) + QStringLiteral("</span>") +
           html(b.mid(l.inicioNumero + l.tamanhoNumero));
}

TF_ConsultaEtiquetaLeitura::TF_ConsultaEtiquetaLeitura(QWidget* owner)
    : TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_ConsultaEtiquetaLeitura>()) {
    setObjectName(QStringLiteral("F_ConsultaEtiquetaLeitura"));
    setWindowTitle(tr("Inspetor de Leitura"));
    m_ui->setupUi(clientArea());
    m_ui->grdItens->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    resize(620, 460);
    FormCreate();
}

TF_ConsultaEtiquetaLeitura::~TF_ConsultaEtiquetaLeitura() {
    FormDestroy();
}

QLabel* TF_ConsultaEtiquetaLeitura::txtTexto() const {
    return m_ui->txtTexto;
}

QTableWidget* TF_ConsultaEtiquetaLeitura::grdItens() const {
    return m_ui->grdItens;
}

void TF_ConsultaEtiquetaLeitura::mostrar(const LeituraCodigo& l) {
    m_ui->grdItens->setRowCount(0);
    if (l.vazia()) {
        m_ui->txtTexto->setText(tr("Nenhuma leitura desde que a tela abriu."));
        for (QLabel* valor : {m_ui->txtTamanho, m_ui->txtOrigem, m_ui->txtRegra, m_ui->txtNumeroCaixa,
                              m_ui->txtResultado, m_ui->txtConferencia})
            valor->clear();
        return;
    }
    m_ui->txtTexto->setText(textoMarcado(l));
    m_ui->txtTamanho->setText(tr("%1 caracteres").arg(l.bruto.size()));
    m_ui->txtOrigem->setText(nomeFonte(l.fonte));
    m_ui->txtRegra->setText(nomeRegra(l));
    m_ui->txtNumeroCaixa->setText(l.inicioNumero < 0 ? tr("nada cortado")
                                                     : tr("%1 (posição %2, %3 caracteres)")
                                                           .arg(l.numeroCaixa)
                                                           .arg(l.inicioNumero + 1)
                                                           .arg(l.tamanhoNumero));
    QString resultado = nomeResultado(l.resultado);
    if (!l.mensagem.isEmpty())
        resultado += QStringLiteral(": ") + l.mensagem;
    m_ui->txtResultado->setText(resultado);
    QStringList diferencas;
    for (const conferencia::Diferenca& d : l.diferencas)
        diferencas << tr("⚠ %1: etiqueta %2 | cadastro %3").arg(d.item, d.etiqueta, d.cadastro);
    m_ui->txtConferencia->setText(l.regra != LeituraCodigo::Regra::Gs1 ||
                                          l.resultado != LeituraCodigo::Resultado::Encontrada
                                      ? QString()
                                  : diferencas.isEmpty() ? tr("etiqueta confere com o cadastro")
                                                         : diferencas.join(u'\n'));
    if (l.regra == LeituraCodigo::Regra::Layout)
        itensLayout(l);
    else if (l.regra == LeituraCodigo::Regra::Gs1)
        itensGs1(l);
}

void TF_ConsultaEtiquetaLeitura::linha(const QString& item, const QString& valor) {
    const int r = m_ui->grdItens->rowCount();
    m_ui->grdItens->insertRow(r);
    m_ui->grdItens->setItem(r, 0, new QTableWidgetItem(item));
    m_ui->grdItens->setItem(r, 1, new QTableWidgetItem(valor));
}

void TF_ConsultaEtiquetaLeitura::itensLayout(const LeituraCodigo& l) {
    linha(QStringLiteral("NUMERO_CAIXA"), item(l.itemNumeroCaixa));
    linha(QStringLiteral("CODIGO_FABRICA"), item(l.itemCodigoFabrica));
    linha(tr("IMPRIME_EMPRESA da empresa"),
          QStringLiteral("%1%2")
              .arg(l.imprimeEmpresa)
              .arg(l.imprimeEmpresa == 1 ? tr(" (soma o código da fábrica)") : QString()));
}

void TF_ConsultaEtiquetaLeitura::itensGs1(const LeituraCodigo& l) {
    linha(tr("AI do número da caixa"), QStringLiteral("(%1)").arg(l.aiCaixa));
    if (!l.gs1.erro.isEmpty())
        linha(tr("Erro"), l.gs1.erro);
    for (const gs1::Elemento& e : l.gs1.elementos)
        linha(QStringLiteral("(%1) %2").arg(e.ai, gs1::nomeAi(e.ai)),
              QStringLiteral("%1   [%2]").arg(e.valor, gs1::regra(e)));
    for (const QString& aviso : l.gs1.avisos)
        linha(QStringLiteral("⚠ Aviso"), aviso);
}

void TF_ConsultaEtiquetaLeitura::exibirLeitura(const LeituraCodigo& leitura) {
    mostrar(leitura);
    ui::Messages::exec(*this, {ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(), windowTitle()},
                       [this](QDialog&) { B_Sair()->click(); });
}
