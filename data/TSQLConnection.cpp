#include "data/TSQLConnection.h"

#include <QSqlQuery>

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>

#include "cargabal/log/Log.h"
#include "data/ConfiguracaoFirebird.h"
#include "data/ErroBanco.h"
#include "data/LinhasIni.h"
#include "data/SondaConexao.h"
#include "data/TextoConexoes.h"

namespace {

QAtomicInt g_proximaConexao;

// A password must never reach a message, whatever the driver puts into its text.
QString semSenha(QString texto, const QString& senha) {
  if (senha.size() >= 3) texto.replace(senha, QStringLiteral("****"));
  return texto;
}

// The Firebird client's words for a server it could not reach (refused, host name not found, link
// broken): its messages are English whatever the locale, and QIBASE keeps only the SQL code, which a
// wrong password shares.
bool FalhaDeRede(const QString& mensagem) {
  static const char* const kSinais[] = {"Unable to complete network request to host",
                                        "Failed to establish a connection", "Failed to locate host machine",
                                        "Error reading data from the connection",
                                        "Error writing data to the connection"};
  for (const char* sinal : kSinais)
    if (mensagem.contains(QLatin1String(sinal), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

TSQLConnection::TSQLConnection()
    : m_NomeQt(QStringLiteral("TSQLConnection#%1").arg(g_proximaConexao.fetchAndAddRelaxed(1))) {
  QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_NomeQt);
}

TSQLConnection::~TSQLConnection() {
  {
    QSqlDatabase banco = QSqlDatabase::database(m_NomeQt, false);
    if (banco.isOpen()) banco.close();
  }
  QSqlDatabase::removeDatabase(m_NomeQt);
}

QSqlDatabase TSQLConnection::Banco() const {
  return QSqlDatabase::database(m_NomeQt, false);
}

QString TSQLConnection::Param(const QString& nome) const {
  for (const QString& entrada : m_Params) {
    const qsizetype igual = entrada.indexOf(u'=');
    if (igual > 0 && entrada.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
      return entrada.mid(igual + 1);
  }
  return {};
}

bool TSQLConnection::Connected() const {
  return Banco().isOpen();
}

int TSQLConnection::TempoLimiteConexao() const {
  const QString texto = Param(QStringLiteral("ConnectionTimeout")).trimmed();
  if (texto.isEmpty()) return kTempoLimitePadrao;
  bool numero = false;
  const int segundos = texto.toInt(&numero);
  if (!numero || segundos < 1 || segundos > kTempoLimiteMaximo)
    throw ErroBanco(
        QStringLiteral("O parâmetro ConnectionTimeout da seção [%1] do arquivo de conexões deve ser um "
                       "número de segundos de 1 a %2, não \"%3\".")
            .arg(m_ConnectionName)
            .arg(kTempoLimiteMaximo)
            .arg(texto.left(40)));
  return segundos;
}

void TSQLConnection::Open() {
  if (Connected()) return;
  if (BeforeConnect) BeforeConnect(*this);

  const QString database = Param(QStringLiteral("Database")).trimmed();
  if (database.isEmpty())
    throw ErroBanco(QStringLiteral("A conexão \"%1\" não tem o parâmetro Database: verifique a seção [%1] do "
                                   "arquivo de conexões.")
                        .arg(m_ConnectionName));
  const int limite = TempoLimiteConexao();
  PrepararConfiguracaoFirebird(limite);

  QSqlDatabase banco = Banco();
  if (!banco.isValid() || banco.driver() == nullptr || !banco.isDriverAvailable(QStringLiteral("QIBASE")))
    throw ErroBanco(QStringLiteral("O driver Firebird (QIBASE) do Qt não está instalado."));

  DadosAcesso acesso;
  // The client library takes "servidor:caminho" and "servidor/porta:caminho" as remote and a plain
  // path as a file for the embedded engine, so the entry goes to it unchanged.
  acesso.database = database;
  acesso.usuario = Param(QStringLiteral("User_Name"));
  acesso.senha = Param(QStringLiteral("Password"));
  acesso.charset = Param(QStringLiteral("ServerCharSet")).trimmed();
  // Text is decoded as UTF-8 by the driver: the connection speaks UTF8 unless told otherwise.
  if (acesso.charset.isEmpty()) acesso.charset = QStringLiteral("UTF8");
  acesso.papel = Param(QStringLiteral("Role")).trimmed();

  // A damaged connection file can hold a line of megabytes: the message names only its start.
  constexpr int kLimite = 300;
  const auto resumo = [&](const QString& texto) {
    return texto.size() > kLimite ? texto.left(kLimite) + QStringLiteral("…") : texto;
  };
  QElapsedTimer relogio;
  relogio.start();
  const bool servidor = EnderecoDeServidor(database);
  qCDebug(lcBanco).noquote() << QStringLiteral(
                                    "Conectando a \"%1\" (%2), usuário \"%3\", conjunto %4, limite %5 s")
                                    .arg(resumo(database),
                                         servidor ? QStringLiteral("servidor Firebird")
                                                  : QStringLiteral("arquivo pelo motor embutido"),
                                         resumo(acesso.usuario), acesso.charset)
                                    .arg(limite);
  const auto falhar = [&](const QString& detalhe, bool inacessivel) {
    qCInfo(lcBanco).noquote() << semSenha(QStringLiteral("Falha ao conectar a \"%1\" em %2 ms: %3")
                                              .arg(resumo(database))
                                              .arg(relogio.elapsed())
                                              .arg(resumo(semSenha(detalhe, acesso.senha))),
                                          acesso.senha);
    const QString mensagem = semSenha(QStringLiteral("Não foi possível conectar ao banco de dados \"%1\": %2")
                                          .arg(resumo(database), resumo(semSenha(detalhe, acesso.senha))),
                                      acesso.senha);
    if (inacessivel || FalhaDeRede(detalhe)) throw ErroBancoInacessivel(mensagem);
    throw ErroBanco(mensagem);
  };

  const QString semResposta =
      QStringLiteral(
          "o servidor não respondeu em %1 s (limite ConnectionTimeout da seção [%2] do arquivo de "
          "conexões).")
          .arg(limite)
          .arg(m_ConnectionName);
  // QIBASE's own attach waits as long as the process's firebird.conf says (SondaConexao.cpp).
  const bool limitadoPelaConfiguracao = TempoLimiteConfiguracaoFirebird() == limite;
  if (servidor && !limitadoPelaConfiguracao) {
    const ResultadoSonda sonda = SondarServidor(acesso, limite);
    if (!sonda.conectou) falhar(sonda.semResposta ? semResposta : sonda.erro, sonda.semResposta);
  }

  banco.setDatabaseName(database);
  banco.setUserName(acesso.usuario);
  banco.setPassword(acesso.senha);
  QStringList opcoes;
  opcoes << QStringLiteral("ISC_DPB_LC_CTYPE=%1").arg(acesso.charset);
  if (!acesso.papel.isEmpty()) opcoes << QStringLiteral("ISC_DPB_SQL_ROLE_NAME=%1").arg(acesso.papel);
  banco.setConnectOptions(opcoes.join(u';'));

  QElapsedTimer relogioQt;
  relogioQt.start();
  const bool aberto = banco.open();
  banco.setPassword(QString());
  if (!aberto) {
    const bool esgotou = servidor && limitadoPelaConfiguracao && EsgotouOTempo(relogioQt.elapsed(), limite);
    falhar(esgotou ? semResposta : banco.lastError().text(), esgotou);
  }
  qCInfo(lcBanco).noquote()
      << QStringLiteral("Conectado a \"%1\" em %2 ms").arg(resumo(database)).arg(relogio.elapsed());
}

void TSQLConnection::Close() {
  QSqlDatabase banco = Banco();
  if (!banco.isOpen()) return;
  banco.close();
  m_ParamsLoaded = false;
}

void TSQLConnection::DescartarSeInativa() {
  QSqlDatabase banco = Banco();
  if (!banco.isOpen()) return;
  QSqlQuery sonda(banco);
  if (sonda.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && sonda.next()) return;
  sonda = QSqlQuery();
  Close();
}

void TSQLConnection::LoadParamsFromIniFile(const QString& arquivo) {
  if (m_ParamsLoaded) return;
  QFile ini(arquivo);
  if (!ini.exists())
    throw ErroBanco(QStringLiteral("Driver/Connection Registry File '%1' not found").arg(arquivo));
  if (!ini.open(QIODevice::ReadOnly))
    throw ErroBanco(QStringLiteral("Não foi possível ler o arquivo de conexões '%1': %2")
                        .arg(arquivo, ini.errorString()));

  // Read by the INI rules rather than QSettings: values are Windows paths whose backslashes
  // QSettings would take as escapes, and the entries must keep the file's order.
  const QString texto = DecodificarArquivoConexoes(ini.readAll(), arquivo);

  QStringList params;
  bool naSecao = false;
  QString nome, chave, valor;
  for (QStringView linha : QStringView(texto).split(u'\n')) {
    if (NomeSecaoIni(linha, &nome))
      naSecao = MesmoNomeIni(nome, m_ConnectionName);
    else if (naSecao && ChaveValorIni(linha, &chave, &valor))
      params << chave + u'=' + valor;
  }
  m_Params = params;
  m_ParamsLoaded = true;
  cargabal::log::OcultarNoLog(Param(QStringLiteral("Password")));
  qCInfo(lcBanco).noquote() << QStringLiteral("Arquivo de conexões lido: %1 (seção [%2], %3 parâmetros)")
                                   .arg(QDir::toNativeSeparators(arquivo), m_ConnectionName)
                                   .arg(params.size());
}
