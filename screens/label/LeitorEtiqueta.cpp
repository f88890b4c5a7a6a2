#include "LeitorEtiqueta.h"

#include "CodigoBarras.h"
#include "ConferenciaEtiqueta.h"
#include "ConsultasLeitura.h"
#include "Gs1.h"
#include "TextoVisivel.h"
#include "U_KORVA.h"
#include "db/error.h"
#include "installation_settings.h"
#include "reading_settings.h"

#include <algorithm>

using leitura::Desfecho;
using leitura::Resultado;
using leitura::Tabela;

namespace {

// The error's Oracle code, which says what went wrong without repeating a text that may carry more than
// an operator's screen should (a statement, a password).
QString codigoDoErro(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const db::Error& e) {
        if (!e.code().isEmpty())
            return e.code();
    } catch (...) {
    }
    return QStringLiteral("Erro");
}

// An unmarked code is GS1 only when no layout reads it: a URI says what it is by itself (when it is no
// valid Digital Link, the inspector says why), an element string must be whole with a valid GTIN.
bool gs1SemMarcaCompleto(const gs1::Leitura& leitura) {
    return !leitura.marcada() &&
           (leitura.marca == gs1::Marca::DigitalLink || (leitura.completa() && leitura.elemento(u"01")));
}

// The label date comes as the box query's "DD/MM/YYYY HH24:MI:SS" text.
std::optional<QDate> diaEmissao(const db::Value& valor) {
    if (valor.isNull())
        return std::nullopt;
    const QDate data = QDate::fromString(valor.asText().left(10), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? std::optional(data) : std::nullopt;
}

std::optional<QDate> dia(const db::Value& valor) {
    if (valor.isNull())
        return std::nullopt;
    const QDateTime data = valor.asQDateTime();
    return data.isValid() ? std::optional(data.date()) : std::nullopt;
}

// A layout's digits are ASCII digits: another script's digits look alike on a label but are no number.
bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One item of a layout, and the order that makes the choice among several the same on every engine and
// every run: the lowest layout, then its lowest item.
struct Item {
    ItemLayout layout;
    std::int64_t id = 0;
    QString coluna;
};

std::vector<Item> itensOrdenados(const Tabela& t) {
    std::vector<Item> itens;
    for (int r = 0; r < t.tamanho(); ++r)
        itens.push_back({{true, t.valor(r, u"posicao").asInteger(), t.valor(r, u"qtd_digitos").asInteger(),
                          t.valor(r, u"id_parametro_codigo_barras").asInteger()},
                         t.valor(r, u"id_item_parametro_codigo_barras").asInteger(),
                         t.valor(r, u"coluna_relacionada").asText()});
    std::stable_sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) {
        return std::pair(a.layout.layout, a.id) < std::pair(b.layout.layout, b.id);
    });
    return itens;
}

const Item* primeiro(const std::vector<Item>& itens, QLatin1StringView coluna,
                     std::optional<std::int64_t> layout = std::nullopt) {
    for (const Item& i : itens)
        if (i.coluna == coluna && (!layout || i.layout.layout == *layout))
            return &i;
    return nullptr;
}

} // namespace

LeitorEtiqueta::LeitorEtiqueta(QObject* parent) : QObject(parent), m_consultas(new ConsultasLeitura(this)) {}

QString LeitorEtiqueta::textoInvalido() {
    return tr("Código de barra inválido !");
}

QString LeitorEtiqueta::textoNaoLocalizada() {
    return tr("Caixa não localizada !");
}

QString LeitorEtiqueta::textoSemLayout() {
    return tr("Códio de Barras não parametrizado!");
}

Resultado LeitorEtiqueta::ler(const leitura::Leitura& leitura) {
    Resultado r;
    const QString dados = codigobarras::aparar(leitura.texto);
    if (leitura.origem == leitura::Origem::Digitada && dados.isEmpty()) {
        r.exibir = false;
        return r;
    }
    const QString visivel = textoVisivel(leitura.texto);
    if (leitura.origem == leitura::Origem::Porta && leitura.janelaDuplicados &&
        m_duplicados.repetido(leitura.texto, leitura.instante)) {
        r.exibir = false;
        r.desfecho = Desfecho::Duplicada;
        r.entrada = leitura::Entrada{leitura.hora, leitura.origem, visivel, {}, Desfecho::Duplicada, {}};
        return r;
    }
    r.fatos.registrada = true;
    r.fatos.bruto = leitura.texto;
    r.fatos.fonte = leitura.origem == leitura::Origem::Porta ? LeituraCodigo::Fonte::Porta
                                                             : LeituraCodigo::Fonte::Digitado;
    QString status;
    try {
        decodificar(dados, leitura.origem, r);
        // The log keeps what the operator was shown; the inspector also the reason.
        status = r.desfecho == Desfecho::Localizada ? r.status : r.mensagem;
    } catch (...) {
        // Nothing of a read that failed halfway is shown: only what the operator typed stays in the edit.
        Resultado falha;
        falha.fatos = r.fatos;
        falha.fatos.resultado = LeituraCodigo::Resultado::Erro;
        falha.edit = r.edit;
        falha.desfecho = Desfecho::Erro;
        falha.decodificada = r.decodificada;
        falha.erro = std::current_exception();
        status = codigoDoErro(falha.erro);
        falha.fatos.mensagem = status;
        r = std::move(falha);
    }
    const QString numero = r.desfecho == Desfecho::Localizada || r.desfecho == Desfecho::NaoLocalizada
                               ? r.fatos.numeroCaixa
                               : QString();
    r.entrada = leitura::Entrada{leitura.hora, leitura.origem, visivel, numero, r.desfecho, status};
    return r;
}

Resultado LeitorEtiqueta::localizar(const QString& numeroCaixa) {
    Resultado r;
    try {
        if (!procurar(codigobarras::aparar(numeroCaixa), r)) {
            // No read: no alert and no sound, whatever it finds.
            r.aviso = leitura::Aviso::Nenhum;
            r.mensagem.clear();
        }
    } catch (...) {
        Resultado falha;
        falha.desfecho = Desfecho::Erro;
        falha.erro = std::current_exception();
        r = std::move(falha);
    }
    r.edit.reset();
    r.som.clear();
    return r;
}

void LeitorEtiqueta::decodificar(const QString& dados, leitura::Origem origem, Resultado& r) {
    r.fatos.gs1 = gs1::ler(r.fatos.bruto);
    bool gs1 = false;
    Tabela itens;
    // A separator alone is no code: it goes the way an empty packet always went.
    if (r.fatos.gs1.marcada() && !dados.isEmpty()) {
        gs1 = true;
    } else {
        itens = m_consultas->itensLayout(dados.size());
        gs1 = itens.vazia() && gs1SemMarcaCompleto(r.fatos.gs1);
    }
    if (origem == leitura::Origem::Porta) {
        if (!gs1 && itens.vazia()) {
            r.desfecho = Desfecho::SemLayout;
            r.fatos.resultado = LeituraCodigo::Resultado::NaoParametrizado;
            r.fatos.mensagem = r.mensagem = textoSemLayout();
            r.aviso = leitura::Aviso::Informacao;
            return;
        }
        r.decodificada = true;
        if (m_ganchos.antesDeDecodificar)
            m_ganchos.antesDeDecodificar();
    }
    if (dados.isEmpty()) {
        // Nothing to decode: the edit is selected for the next code, and the read counts as unusable.
        r.desfecho = Desfecho::Invalida;
        r.fatos.resultado = LeituraCodigo::Resultado::Invalido;
        return;
    }
    if (gs1)
        porGs1(r);
    else
        porLayout(dados, itens, r);
}

void LeitorEtiqueta::porLayout(const QString& dados, const Tabela& tabela, Resultado& r) {
    const std::vector<Item> itens = itensOrdenados(tabela);
    const Item* numero = primeiro(itens, QLatin1StringView("NUMERO_CAIXA"));
    // The factory code of the same layout; without a box-number item, of the first layout that has one.
    const Item* fabrica = numero ? primeiro(itens, QLatin1StringView("CODIGO_FABRICA"), numero->layout.layout)
                                 : primeiro(itens, QLatin1StringView("CODIGO_FABRICA"));
    std::int64_t quantidade = numero ? numero->layout.digitos : 0;
    const std::int64_t inicio = numero ? numero->layout.posicao : 0;
    const double imprime = m_consultas->imprimeEmpresa(m_consultas->empresaAtual().toDouble());
    if (imprime == 1 && fabrica)
        quantidade = codigobarras::somar(quantidade, fabrica->layout.digitos);

    LeituraCodigo& f = r.fatos;
    f.regra = numero ? LeituraCodigo::Regra::Layout : LeituraCodigo::Regra::Nenhuma;
    f.itemNumeroCaixa = numero ? numero->layout : ItemLayout{};
    f.itemCodigoFabrica = fabrica ? fabrica->layout : ItemLayout{};
    f.imprimeEmpresa = imprime;
    f.layout = numero ? numero->layout.layout : 0;
    for (const Item& i : itens) {
        if (numero && i.layout.layout == numero->layout.layout) {
            if (i.coluna == QLatin1String("NUMERO_CAIXA") && &i != numero)
                ++f.outrosItensNumero;
        } else if (!f.outrosLayouts.contains(i.layout.layout)) {
            f.outrosLayouts.append(i.layout.layout);
        }
    }

    std::optional<QString> corte;
    try {
        corte = codigobarras::cortarNumeroCaixa(dados, inicio, quantidade);
    } catch (const std::exception&) {
        corte.reset();
    }
    if (!corte || !soDigitos(*corte)) {
        invalido(r);
        return;
    }
    f.numeroCaixa = *corte;
    if (!corte->isEmpty()) {
        f.inicioNumero = f.inicioAparado() + qsizetype(inicio < 1 ? 0 : inicio - 1);
        f.tamanhoNumero = corte->size();
    }
    procurar(*corte, r);
}

void LeitorEtiqueta::porGs1(Resultado& r) {
    if (m_aiCaixa.isEmpty())
        m_aiCaixa = ReadingSettings::load(SettingsFiles::installed()).gs1BoxNumberAi;
    LeituraCodigo& f = r.fatos;
    f.regra = LeituraCodigo::Regra::Gs1;
    f.aiCaixa = m_aiCaixa;
    const gs1::Elemento* elemento = f.gs1.completa() ? f.gs1.elemento(m_aiCaixa) : nullptr;
    if (!elemento) {
        QString motivo = f.gs1.erro;
        if (!gs1::aiConhecido(m_aiCaixa))
            motivo = tr("AI do número da caixa nas configurações desconhecido: %1").arg(m_aiCaixa);
        else if (motivo.isEmpty())
            motivo = tr("sem o AI (%1) do número da caixa").arg(m_aiCaixa);
        invalido(r, motivo);
        return;
    }
    f.numeroCaixa = elemento->valor;
    f.inicioNumero = elemento->posicao;
    f.tamanhoNumero = elemento->tamanhoNoTexto();
    if (procurar(elemento->valor, r))
        conferir(r);
}

void LeitorEtiqueta::invalido(Resultado& r, const QString& motivo) const {
    r.desfecho = Desfecho::Invalida;
    r.fatos.resultado = LeituraCodigo::Resultado::Invalido;
    r.fatos.mensagem =
        motivo.isEmpty() ? textoInvalido() : textoInvalido() + QStringLiteral(" (") + motivo + u')';
    r.mensagem = textoInvalido();
    r.aviso = leitura::Aviso::Alerta;
}

bool LeitorEtiqueta::procurar(const QString& numero, Resultado& r) {
    r.edit = numero;
    if (m_ganchos.numeroCortado)
        m_ganchos.numeroCortado(numero);
    Tabela caixa = m_consultas->caixaComHistorico(codigobarras::aparar(numero));
    if (caixa.vazia()) {
        r.edit = QString();
        r.desfecho = Desfecho::NaoLocalizada;
        r.fatos.resultado = LeituraCodigo::Resultado::NaoLocalizada;
        r.fatos.mensagem = r.mensagem = textoNaoLocalizada();
        r.aviso = leitura::Aviso::Alerta;
        return false;
    }
    Tabela historico = m_consultas->historicoDe(caixa.valor(0, u"numero_caixa").asText());
    // The newest operation decides; a box without any reads as colour 0 with no status text.
    r.cor = historico.valor(0, u"COR").asInteger();
    r.status = historico.valor(0, u"STATUS").asText();
    r.situacao = leitura::situacaoCaixa(historico.valor(0, u"OPERACAO").asText(), r.cor);
    r.endereco = caixa.valor(0, u"ENDERECO").asText();
    r.caixa = std::move(caixa);
    r.historico = std::move(historico);
    r.desfecho = Desfecho::Localizada;
    r.fatos.resultado = LeituraCodigo::Resultado::Encontrada;
    r.fatos.mensagem.clear();
    r.som = leitura::sinal(r.situacao).som;
    return true;
}

void LeitorEtiqueta::conferir(Resultado& r) const {
    conferencia::DadosCaixa caixa;
    if (const db::Value peso = r.caixa.valor(0, u"PESO_LIQUIDO"); !peso.isNull())
        caixa.pesoLiquidoKg = peso.asFloat();
    caixa.producao = dia(r.caixa.valor(0, u"DATA_PRODUCAO"));
    caixa.validade = dia(r.caixa.valor(0, u"DATA_VALIDADE"));
    caixa.lote = conferencia::numeroDoLote(r.caixa.valor(0, u"NUMERO_LOTE").asText());
    if (const db::Value peso = r.caixa.valor(0, u"PESO_BRUTO"); !peso.isNull())
        caixa.pesoBrutoKg = peso.asFloat();
    caixa.etiqueta = diaEmissao(r.caixa.valor(0, u"DATA_ETIQUETA"));
    r.fatos.diferencas = conferencia::conferir(r.fatos.gs1, caixa);
    if (r.fatos.diferencas.empty())
        return;
    // A mark and words, not colour alone: read the same by every operator.
    r.conferencia = tr("⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO");
    for (const conferencia::Diferenca& d : r.fatos.diferencas)
        r.conferencia += u'\n' + tr("%1: etiqueta %2 | cadastro %3").arg(d.item, d.etiqueta, d.cadastro);
}
