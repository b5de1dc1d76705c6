#include "data/TSQLConnection.h"

#include <QSqlQuery>

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <optional>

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

// The connection file holds the database's login: readable by every user of the computer, it hands the
// shop's database to anyone who logs in. Said once per file and process, on standard error and in the log.
void AvisarSeLegivelPorTodos(const QString& arquivo) {
#ifdef Q_OS_WIN
  Q_UNUSED(arquivo);
#else
  static QSet<QString> avisados;
  if (!QFile::permissions(arquivo).testFlag(QFileDevice::ReadOther) || avisados.contains(arquivo)) return;
  avisados.insert(arquivo);
  qCWarning(lcBanco).noquote()
      << QStringLiteral(
             "Aviso: o arquivo de conexões \"%1\" pode ser lido por qualquer usuário deste "
             "computador e guarda a senha do banco de dados. Deixe-o só para o dono e o grupo "
             "dos operadores: chmod 640 \"%1\"")
             .arg(QDir::toNativeSeparators(arquivo));
#endif
}

}  // namespace

const QString TSQLConnection::kInterrompida =
    QStringLiteral("A leitura do banco de dados foi interrompida por um pedido de encerramento.");

QString TSQLConnection::TextoDoCliente(const QSqlError& erro) {
  return erro.databaseText().trimmed().isEmpty() ? erro.text() : erro.databaseText();
}

TSQLConnection::TSQLConnection()
    : m_NomeQt(QStringLiteral("TSQLConnection#%1").arg(g_proximaConexao.fetchAndAddRelaxed(1))) {
  QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_NomeQt);
}

TSQLConnection::~TSQLConnection() {
  Close();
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
  if (EsperasInterrompidas()) throw ErroBancoInterrompido(kInterrompida);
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
  // What to check first, then the client's own text.
  const auto falhar = [&](const QString& frase, const QString& detalhe, bool inacessivel) {
    const QString limpo = resumo(semSenha(detalhe, acesso.senha));
    qCInfo(lcBanco).noquote() << semSenha(QStringLiteral("Falha ao conectar a \"%1\" em %2 ms: %3 %4")
                                              .arg(resumo(database))
                                              .arg(relogio.elapsed())
                                              .arg(frase, limpo),
                                          acesso.senha);
    const ErroBanco erro(semSenha(QStringLiteral("Não foi possível conectar ao banco de dados \"%1\": %2")
                                      .arg(resumo(database), frase),
                                  acesso.senha),
                         limpo);
    if (inacessivel || FalhaDeRede(detalhe)) throw ErroBancoInacessivel(erro);
    throw erro;
  };
  const auto recusada = [&](const QString& detalhe) {
    falhar(QStringLiteral("verifique o endereço (Database), o usuário e a senha da seção [%1] do arquivo "
                          "de conexões e se o servidor Firebird está no ar e acessível por este "
                          "computador.")
               .arg(m_ConnectionName),
           detalhe, false);
  };

  const QString semResposta =
      QStringLiteral(
          "o servidor não respondeu em %1 s (limite ConnectionTimeout da seção [%2] do arquivo de "
          "conexões).")
          .arg(limite)
          .arg(m_ConnectionName);
  // QIBASE's own attach waits as long as the process's firebird.conf says (SondaConexao.cpp) for the
  // server's first answer, and without limit for the later ones: the watch bounds the whole attach.
  const bool limitadoPelaConfiguracao = TempoLimiteConfiguracaoFirebird() == limite;
  if (servidor && !limitadoPelaConfiguracao) {
    const EsperaVigiada espera = EsperaVigiada::DaConexao(limite);
    const ResultadoSonda sonda = SondarServidor(acesso, limite);
    if (espera.Interrompida()) throw ErroBancoInterrompido(kInterrompida);
    if (espera.Esgotou()) falhar(semResposta, QString(), true);
    if (!sonda.conectou) {
      if (sonda.semResposta) falhar(semResposta, QString(), true);
      recusada(sonda.erro);
    }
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
  std::optional<EsperaVigiada> espera;
  if (servidor) espera.emplace(EsperaVigiada::DaConexao(limite));
  const bool aberto = banco.open();
  banco.setPassword(QString());
  if (espera && (espera->Esgotou() || espera->Interrompida())) {
    // Cut at the limit, even if the attach ended meanwhile: the link is dead.
    if (aberto) banco.close();
    if (espera->Interrompida()) throw ErroBancoInterrompido(kInterrompida);
    falhar(semResposta, QString(), true);
  }
  if (!aberto) {
    if (servidor && limitadoPelaConfiguracao && EsgotouOTempo(relogioQt.elapsed(), limite))
      falhar(semResposta, QString(), true);
    recusada(TextoDoCliente(banco.lastError()));
  }
  qCInfo(lcBanco).noquote()
      << QStringLiteral("Conectado a \"%1\" em %2 ms").arg(resumo(database)).arg(relogio.elapsed());
  m_sockets = espera ? espera->SocketsNovos() : SocketsDaConexao();
  m_limite = limite;
  m_database = resumo(database);
}

void TSQLConnection::FalharComando(const EsperaVigiada& espera, const QString& etapa, const QString& frase,
                                   const QString& detalhe) {
  if (espera.Interrompida() || espera.Esgotou()) {
    Close();
    if (espera.Interrompida()) throw ErroBancoInterrompido(kInterrompida);
    throw ErroBancoInacessivel(
        QStringLiteral(
            "O servidor do banco de dados \"%1\" parou de responder: nenhuma resposta em %2 s %3 "
            "(limite ConnectionTimeout da seção [%4] do arquivo de conexões). Verifique o servidor "
            "Firebird e a rede e tente de novo.")
            .arg(m_database)
            .arg(m_limite)
            .arg(etapa, m_ConnectionName));
  }
  DescartarSeInativa();
  throw ErroBanco(frase, detalhe);
}

void TSQLConnection::Close() {
  QSqlDatabase banco = Banco();
  if (!banco.isOpen()) return;
  {
    // The detach waits for the server's answer too; a silent server has its link cut, and the
    // connection counts as closed all the same.
    const EsperaVigiada espera = Vigiar();
    banco.close();
  }
  m_sockets.clear();
  m_ParamsLoaded = false;
}

void TSQLConnection::DescartarSeInativa() {
  QSqlDatabase banco = Banco();
  if (!banco.isOpen()) return;
  {
    const EsperaVigiada espera = Vigiar();
    QSqlQuery sonda(banco);
    const bool responde = sonda.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && sonda.next();
    sonda = QSqlQuery();
    if (responde && !espera.Esgotou() && !espera.Interrompida()) return;
  }
  Close();
}

void TSQLConnection::LoadParamsFromIniFile(const QString& arquivo) {
  if (m_ParamsLoaded) return;
  QFile ini(arquivo);
  if (!ini.exists())
    throw ErroBanco::ComTextoDoOperador(
        QStringLiteral("Driver/Connection Registry File '%1' not found").arg(arquivo),
        QStringLiteral("O arquivo de conexões \"%1\" não foi encontrado. Coloque na pasta do programa o "
                       "arquivo dbxconnections.ini com a seção [LUMERIA] (Database, User_Name, Password) e "
                       "abra o programa de novo.")
            .arg(QDir::toNativeSeparators(arquivo)));
  if (!ini.open(QIODevice::ReadOnly))
    throw ErroBanco(QStringLiteral("Não foi possível ler o arquivo de conexões '%1': %2")
                        .arg(arquivo, ini.errorString()));
  AvisarSeLegivelPorTodos(arquivo);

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
