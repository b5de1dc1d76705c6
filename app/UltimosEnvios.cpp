/*
 * Turns a load folder's history of runs into Portuguese text and shows it in a dialog.
 * MostrarUltimosEnvios reads the entries, reports an unreadable or empty history through
 * Mensagens, and otherwise opens DialogoUltimosEnvios. That dialog fills a read-only text box from
 * TextoUltimosEnvios, which keeps the last entries, newest first. Bloco writes one entry, and
 * LinhaProduto writes one product of it, comparing its "antes" and "depois" values through
 * Produto. The window's button re-reads the saved settings first, so the folder shown follows the
 * saved format and not the combo box.
 */
#include "app/UltimosEnvios.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

#include "app/Mensagens.h"
#include "app/U_CorvanCargaBal.h"
#include "cargabal/carga/AlteracoesEnviados.h"
#include "cargabal/carga/HistoricoEnvios.h"
#include "cargabal/modelo/Modelos.h"
#include "data/Carga.h"
#include "data/TextoAlteracao.h"

namespace {

// A missing key or a value that is not a string gives an empty text.
QString Texto(const QJsonObject& objeto, const char* chave) {
  return objeto.value(QLatin1String(chave)).toString();
}

// The values an entry keeps of a product, as the record holds them.
cargabal::ProdutoEnviado Produto(const QJsonObject& valores) {
  cargabal::ProdutoEnviado produto;
  produto.Descricao = Texto(valores, "descricao");
  // A price text that lerTexto cannot read leaves ValorVenda at its default value.
  if (const auto valor = cargabal::Dinheiro::lerTexto(Texto(valores, "valorVenda")))
    produto.ValorVenda = *valor;
  // A missing "validade" becomes 0.
  produto.Validade = static_cast<int16_t>(valores.value(QStringLiteral("validade")).toInt());
  produto.SetorDescricao = Texto(valores, "setor");
  return produto;
}

// "1301 COXÃO MOLE: preço 29,90 → 31,00", "1005 CUPIM: novo, preço 28,00" (codes as the grid shows them).
QString LinhaProduto(const QJsonObject& p) {
  // A missing code is shown as 0.
  const QString codigo = QString::number(p.value(QStringLiteral("codigo")).toInteger());
  const cargabal::ProdutoEnviado depois = Produto(p.value(QStringLiteral("depois")).toObject());
  QString alteracao;
  // Without an "antes" object the product counts as new, and only its price is shown.
  if (p.value(QStringLiteral("antes")).isObject()) {
    alteracao = cargabal::Diferencas(Produto(p.value(QStringLiteral("antes")).toObject()), depois);
    // What the history does not keep (the sale kind, the label, the sector's code) changed.
    if (alteracao.isEmpty()) alteracao = QStringLiteral("alterado");
  } else {
    // The decimal point becomes a comma, as the grid writes prices, so "28.00" is shown as
    // "28,00".
    alteracao = QStringLiteral("novo, preço %1").arg(depois.ValorVenda.texto().replace(u'.', u','));
  }
  return QStringLiteral("    %1 %2: %3").arg(codigo, depois.Descricao, alteracao);
}

// A name that ModeloPorNome does not know is shown as the record stores it.
QString Modelo(const QString& nome) {
  const std::optional<cargabal::TVektoCargaBalModelo> modelo = cargabal::ModeloPorNome(nome);
  return modelo ? cargabal::TextoModelo(*modelo) : nome;
}

QString Bloco(const QJsonObject& e) {
  QStringList linhas;
  // The date and time as the computer that wrote the load had them.
  const QDateTime quando = QDateTime::fromString(Texto(e, "quando"), Qt::ISODate);
  // A "quando" that is not an ISO date is shown as stored.
  const QString data =
      quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : Texto(e, "quando");
  // "janela" is the program name btnGerarArquivoClick puts in the history, so runs of the Gerar
  // button are named as such.
  const QString programa = Texto(e, "programa") == QLatin1String("janela") ? QStringLiteral("janela (Gerar)")
                                                                           : Texto(e, "programa");
  linhas << QStringLiteral("%1 — %2, modo %3").arg(data, programa, Texto(e, "modo"));
  linhas << QStringLiteral("  Usuário %1 no computador %2")
                .arg(Texto(e, "usuario").isEmpty() ? QStringLiteral("(desconhecido)") : Texto(e, "usuario"),
                     Texto(e, "computador").isEmpty() ? QStringLiteral("(desconhecido)")
                                                      : Texto(e, "computador"));
  linhas << QStringLiteral("  Modelo %1, carga %2")
                .arg(Modelo(Texto(e, "modelo")), Texto(e, "carga") == QLatin1String("parcial")
                                                     ? QStringLiteral("parcial (só os alterados)")
                                                     : QStringLiteral("completa"));
  QStringList arquivos;
  for (const QJsonValue a : e.value(QStringLiteral("arquivos")).toArray())
    arquivos << QStringLiteral("%1 (%2 bytes)")
                    .arg(Texto(a.toObject(), "nome"))
                    .arg(a.toObject().value(QStringLiteral("bytes")).toInteger());
  linhas << QStringLiteral("  Arquivos: %1")
                .arg(arquivos.isEmpty() ? QStringLiteral("nenhum") : arquivos.join(QStringLiteral(", ")));

  const QJsonArray produtos = e.value(QStringLiteral("produtos")).toArray();
  const qint64 omitidos = e.value(QStringLiteral("produtosOmitidos")).toInteger();
  const qint64 iguais = e.value(QStringLiteral("produtosIguais")).toInteger();
  // The count adds the products listed to those the record left out: 50 listed and 12 omitted
  // shows 62.
  linhas << QStringLiteral("  Produtos com valores novos: %1; enviados sem alteração: %2")
                .arg(produtos.size() + omitidos)
                .arg(iguais);
  for (const QJsonValue p : produtos) linhas << LinhaProduto(p.toObject());
  if (omitidos > 0)
    linhas << QStringLiteral("    ... e mais %1 (o histórico guarda só os primeiros de uma carga tão grande)")
                  .arg(omitidos);
  const QJsonArray removidos = e.value(QStringLiteral("removidos")).toArray();
  if (!removidos.isEmpty()) {
    linhas << QStringLiteral("  Removidos (saíram da lista de pesáveis; as balanças ainda os têm):");
    for (const QJsonValue r : removidos)
      linhas << QStringLiteral("    %1 %2")
                    .arg(r.toObject().value(QStringLiteral("codigo")).toInteger())
                    .arg(Texto(r.toObject(), "descricao"));
  }
  return linhas.join(u'\n');
}

}  // namespace

QString TextoUltimosEnvios(const std::vector<QJsonObject>& entradas, int quantos) {
  QStringList blocos;
  // A negative `quantos` is clamped to 0, which gives an empty text; a count above the number of
  // entries shows them all.
  const size_t mostradas = std::min(entradas.size(), static_cast<size_t>(std::max(quantos, 0)));
  const size_t primeira = entradas.size() - mostradas;
  // The loop walks from the back of the vector, so the last entry comes first. With 25 entries and
  // quantos 20, primeira is 5 and the blocks run from index 24 down to index 5.
  for (size_t i = entradas.size(); i > primeira; --i) blocos << Bloco(entradas[i - 1]);
  return blocos.join(QStringLiteral("\n\n"));
}

DialogoUltimosEnvios::DialogoUltimosEnvios(const QString& pasta, const std::vector<QJsonObject>& entradas,
                                           QWidget* pai)
    : QDialog(pai) {
  setObjectName(QStringLiteral("UltimosEnvios"));
  setWindowTitle(QStringLiteral("Últimos envios"));
  auto* layout = new QVBoxLayout(this);
  // With fewer entries than kUltimosEnviosMostrados, the header gives the real number shown.
  const int mostrados = std::min(static_cast<int>(entradas.size()), kUltimosEnviosMostrados);
  auto* cabecalho = new QLabel(
      QStringLiteral("As %1 últimas cargas gravadas na pasta %2 (de %3 no histórico), da mais recente à mais "
                     "antiga.")
          .arg(mostrados)
          .arg(QDir::toNativeSeparators(pasta))
          .arg(entradas.size()),
      this);
  cabecalho->setWordWrap(true);
  cabecalho->setTextFormat(Qt::PlainText);
  layout->addWidget(cabecalho);
  // The default `quantos` is used, so the text holds as many runs as the header says.
  m_texto = new QPlainTextEdit(TextoUltimosEnvios(entradas), this);
  m_texto->setObjectName(QStringLiteral("textoUltimosEnvios"));
  m_texto->setReadOnly(true);
  // No wrapping, so each product line stays whole; long lines scroll sideways instead.
  m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(m_texto);
  auto* botoes = new QDialogButtonBox(this);
  botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(botoes);
  resize(720, 460);
}

void MostrarUltimosEnvios(const QString& pasta, Mensagens& mensagens, QWidget* pai) {
  std::vector<QJsonObject> entradas;
  try {
    // A history that Ler refuses with an exception ends the command here with the error box, and
    // no dialog opens.
    entradas = cargabal::HistoricoEnvios::Ler(pasta);
  } catch (const std::exception&) {
    mensagens.erro(QStringLiteral("O histórico das cargas da pasta %1 está danificado (foi alterado fora do "
                                  "programa) e não pode ser mostrado. A próxima carga gravada nessa pasta o "
                                  "guarda à parte, como \"%2.danificado\", e começa um novo.")
                       .arg(QDir::toNativeSeparators(pasta), cargabal::HistoricoEnvios::NomeArquivo()));
    return;
  }
  if (entradas.empty()) {
    mensagens.informar(QStringLiteral("Nenhuma carga gravada na pasta %1 consta do histórico.")
                           .arg(QDir::toNativeSeparators(pasta)));
    return;
  }
  auto* dialogo = new DialogoUltimosEnvios(pasta, entradas, pai);
  // The dialog frees itself when closed. open() shows it window-modal and returns at once, so this
  // function does not wait for it.
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  dialogo->open();
}

void TF_CorvanCArgaBal::criarBotaoUltimosEnvios() {
  btnUltimosEnvios = new QPushButton(QStringLiteral("Últimos envios"), TabSheet1);
  btnUltimosEnvios->setObjectName(QStringLiteral("btnUltimosEnvios"));
  // Fixed coordinates on the "Gerar Carga" tab, like the other commands there.
  btnUltimosEnvios->setGeometry(14, 487, 121, 30);  // left of "Gerar", as "Prévia da etiqueta" is right of it
  btnUltimosEnvios->setAutoDefault(false);
  btnUltimosEnvios->setToolTip(QStringLiteral(
      "As últimas cargas gravadas na pasta do formato salvo: quando, por quem, o que foi enviado"));
  connect(btnUltimosEnvios, &QPushButton::clicked, this,
          [this] { Executar([this] { btnUltimosEnviosClick(); }); });
  // In keyboard order the button comes right after the label preview button.
  setTabOrder(btnPreviaEtiqueta, btnUltimosEnvios);
}

void TF_CorvanCArgaBal::btnUltimosEnviosClick() {
  if (m_gerando) return;  // the history is being written
  // Re-reads the settings row, so a format saved on another PC counts. If the database read fails,
  // the saved format stays empty, and ModeloSalvoOuAviso below reports it.
  AtualizarConfiguracaoSalva();
  const std::optional<cargabal::TVektoCargaBalModelo> modelo =
      ModeloSalvoOuAviso(QStringLiteral("; sem ele não há pasta de cargas para mostrar"));
  if (!modelo) return;
  // The folder is derived from the saved model, the same way Gerar derives the one it writes to.
  MostrarUltimosEnvios(PastaCarga(PastaExecutavel(), *modelo), m_mensagens, this);
}
