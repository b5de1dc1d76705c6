/*
 * Runs one CLI command and routes what it writes. Configurar reads the common switches and sets
 * the quiet and report flags, so Resultado and Avisos give the right stream only after it has run.
 * While the body runs, it writes through Resultado, Avisos and Erros and adds members to the
 * report with the Informar calls. Executar catches each kind of error, turns it into an exit code
 * and prints its message. terminar then logs the outcome and, when a report was asked for, writes
 * the whole JSON object to standard output as the last thing the run prints.
 */
#include "cli/Execucao.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <new>

#include "cargabal/log/Log.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cli/Comandos.h"
#include "cli/Opcoes.h"
#include "relatorio/Relatorio.h"

namespace cargabal::cli {
namespace {

// Where the lines of a quiet run go.
class Descarte : public QIODevice {
 public:
  // Opened write-only at construction so the QTextStream built on it accepts writes; writeData
  // claims every byte, so quiet output never fails and nothing is kept.
  Descarte() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 tamanho) override { return tamanho; }
};

// Gives each MotivoNota the name of its own enumerator for the report's "motivo"; a value outside
// these cases gets an empty string.
QString nomeMotivo(MotivoNota motivo) {
  switch (motivo) {
    case MotivoNota::TextoCortado:
      return QStringLiteral("TextoCortado");
    case MotivoNota::DigitosPerdidos:
      return QStringLiteral("DigitosPerdidos");
    case MotivoNota::SinalNegativo:
      return QStringLiteral("SinalNegativo");
    case MotivoNota::CaractereSemCodigo:
      return QStringLiteral("CaractereSemCodigo");
    case MotivoNota::CaractereControle:
      return QStringLiteral("CaractereControle");
    case MotivoNota::EanDigitoVerificador:
      return QStringLiteral("EanDigitoVerificador");
    case MotivoNota::EanMalFormado:
      return QStringLiteral("EanMalFormado");
    case MotivoNota::ValidadeForaDaFaixa:
      return QStringLiteral("ValidadeForaDaFaixa");
    case MotivoNota::ValidadeEspecial:
      return QStringLiteral("ValidadeEspecial");
    case MotivoNota::PalavraPartida:
      return QStringLiteral("PalavraPartida");
    case MotivoNota::ValidadeEmMeses:
      return QStringLiteral("ValidadeEmMeses");
    case MotivoNota::EanCurto:
      return QStringLiteral("EanCurto");
    case MotivoNota::EanAusente:
      return QStringLiteral("EanAusente");
  }
  return QString();
}

}  // namespace

// m_nada is built after m_descarte, in the order the members are declared, because the stream is
// opened on that device.
Execucao::Execucao(const QString& comando, QTextStream& saida, QTextStream& erros)
    : m_comando(comando),
      m_saida(saida),
      m_erros(erros),
      m_descarte(std::make_unique<Descarte>()),
      m_nada(std::make_unique<QTextStream>(m_descarte.get())) {}

Execucao::~Execucao() = default;

QStringList Execucao::ChavesComuns() {
  return {QStringLiteral("silencioso"), QStringLiteral("detalhes")};
}

void Execucao::Configurar(const Opcoes& opcoes) {
  // Resultado and Avisos read these flags, so each stream they hand out depends on Configurar
  // having run first.
  m_silenciosa = opcoes.tem(QStringLiteral("silencioso"));
  if (opcoes.tem(QStringLiteral("detalhes"))) log::DefinirDetalhes(true);
  if (opcoes.tem(OpcaoRelatorio())) {
    // Trimmed and compared without case, so " JSON " is accepted; any other format is a usage
    // error, which Executar turns into exit 2.
    const QString formato = opcoes.valor(OpcaoRelatorio()).trimmed();
    if (formato.compare(QLatin1String("json"), Qt::CaseInsensitive) != 0)
      throw EUso(QStringLiteral("--relatorio aceita só \"json\", não \"%1\"").arg(formato));
    m_comRelatorio = true;
    // The command name is the report's first member; Informar and the other Informar calls add the
    // rest during the run.
    m_relatorio.insert(QStringLiteral("comando"), m_comando);
  }
}

QTextStream& Execucao::Resultado() {
  if (m_silenciosa) return *m_nada;
  // With a report, standard output must carry only the JSON object, so the lines for a person move
  // to standard error.
  return m_comRelatorio ? m_erros : m_saida;
}

QTextStream& Execucao::Avisos() {
  return m_silenciosa ? *m_nada : m_erros;
}

void Execucao::InformarArquivos(const QStringList& arquivos) {
  QJsonArray lista;
  for (const QString& arquivo : arquivos)
    lista.append(QJsonObject{{QStringLiteral("caminho"), QDir::toNativeSeparators(arquivo)},
                             {QStringLiteral("bytes"), QFileInfo(arquivo).size()}});
  m_relatorio.insert(QStringLiteral("arquivos"), lista);
}

void Execucao::InformarNotas(const NotasTruncamento& notas) {
  // Without a report the notes are only printed by the command; nothing is kept here.
  if (!m_comRelatorio) return;
  const QJsonObject json = NotasEmJson(notas);
  // Each member of NotasEmJson is copied into the report; a key already there is overwritten.
  for (auto it = json.begin(); it != json.end(); ++it) m_relatorio.insert(it.key(), it.value());
}

int Execucao::terminar(int codigo, const QString& erro) {
  if (erro.isEmpty())
    qCInfo(lcCli).noquote()
        << QStringLiteral("cargabal %1 terminou com código %2").arg(m_comando).arg(codigo);
  else
    qCInfo(lcCli).noquote()
        << QStringLiteral("cargabal %1 recusado (código %2): %3").arg(m_comando).arg(codigo).arg(erro);
  // Standard error is flushed before the report goes to standard output, so the person's lines
  // come out before the JSON.
  m_erros.flush();
  if (!m_comRelatorio) return codigo;
  // The report is written on failure as well as on success, with "erro" added only when there is a
  // message.
  m_relatorio.insert(QStringLiteral("codigo"), codigo);
  if (!erro.isEmpty()) m_relatorio.insert(QStringLiteral("erro"), erro);
  m_saida << QString::fromUtf8(QJsonDocument(m_relatorio).toJson(QJsonDocument::Indented));
  m_saida.flush();
  return codigo;
}

int Execucao::Executar(const std::function<int()>& corpo) {
  QString mensagem;
  // Starts as the refusal code (1), which the ErroComMensagem, bad_alloc and std::exception
  // branches keep; only the usage, busy-folder and ESaida branches set a code of their own.
  int codigo = kSaidaRecusa;
  try {
    codigo = corpo();
    m_saida.flush();
    return terminar(codigo, QString());
  } catch (const EUso& erro) {
    m_erros << "cargabal " << m_comando << ": " << erro.mensagem() << '\n'
            << QStringLiteral("Use \"cargabal --help\" para ver os comandos e as opções.") << '\n';
    mensagem = erro.mensagem();
    codigo = kSaidaUso;
  } catch (const EPastaOcupada& erro) {
    mensagem = erro.mensagem();
    codigo = kSaidaPastaOcupada;
  } catch (const ESaida& erro) {
    mensagem = erro.mensagem();
    codigo = erro.codigo();
  } catch (const ErroComMensagem& erro) {
    mensagem = erro.mensagem();
  } catch (const std::bad_alloc&) {
    mensagem = QStringLiteral(
        "Memória insuficiente para esta carga: nada foi gravado. Divida os itens em cargas menores ou feche "
        "outros programas.");
  } catch (const std::exception& erro) {
    mensagem = QString::fromUtf8(erro.what());
  }
  // A usage error already printed its message with the help pointer above, so it is not printed a
  // second time.
  if (codigo != kSaidaUso) m_erros << mensagem << '\n';
  m_saida.flush();
  return terminar(codigo, mensagem);
}

// avisosEtiqueta counts the notes whose motivo does not change the value (AlteraValor false); with
// five notes of which two have such a motivo, the count is 2.
QJsonObject NotasEmJson(const NotasTruncamento& notas) {
  QJsonArray lista;
  qsizetype avisos = 0;
  for (const NotaTruncamento& nota : notas) {
    if (!AlteraValor(nota.motivo)) ++avisos;
    // The code is widened to qint64 so that QJsonValue holds it as a number.
    lista.append(QJsonObject{{QStringLiteral("item"), nota.item},
                             {QStringLiteral("codigo"), static_cast<qint64>(nota.codigo)},
                             {QStringLiteral("arquivo"), nota.arquivo},
                             {QStringLiteral("campo"), nota.campo},
                             {QStringLiteral("valor"), nota.valor},
                             {QStringLiteral("gravado"), nota.gravado},
                             {QStringLiteral("motivo"), nomeMotivo(nota.motivo)},
                             {QStringLiteral("alteraValor"), AlteraValor(nota.motivo)}});
  }
  return {{QStringLiteral("notas"), lista},
          {QStringLiteral("camposAlterados"), CamposAlterados(notas)},
          {QStringLiteral("avisosEtiqueta"), avisos}};
}

}  // namespace cargabal::cli
