// What a killed program leaves outside its folders, and a connection file anyone can read: the private
// Firebird configuration folders (corvan-firebird-XXXXXX in the temporary folder) of processes that
// died are removed by the next start, and a world-readable dbxconnections.ini is named with the
// command that fixes it.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

#ifdef CARGABAL_PROGRAMA

const QByteArray kCabecalho = "# Configuração do cliente Firebird deste processo (Corvan Balança).\n";

// "PID início" of a running process, as the folder's owner file names it.
QByteArray Identidade(qint64 processo) {
  QFile estado(QStringLiteral("/proc/%1/stat").arg(processo));
  if (!estado.open(QIODevice::ReadOnly)) return {};
  const QByteArray linha = estado.readAll();
  const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
  return QByteArray::number(processo) + ' ' + campos.value(19);
}

// The id of a process that has ended.
qint64 ProcessoTerminado() {
  QProcess processo;
  processo.start(QStringLiteral("true"), {});
  processo.waitForFinished(10000);
  return processo.processId() > 0 ? processo.processId() : 999999;
}

class Sobras : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(QStringLiteral("/etc/firebird/3.0/firebird.conf")))
      GTEST_SKIP() << "sem a configuração do Firebird 3 do Debian, o programa não cria pasta própria";
    // A database port where nobody listens: each run is refused at once.
    escreverConexoes(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void escreverConexoes(QFileDevice::Permissions permissoes, const QString& extra = {}) const {
    QFile arquivo(ini());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(QStringLiteral("[LUMERIA]\r\nDatabase=127.0.0.1/1:/dados/CORVAN.FDB\r\nUser_Name=sysdba\r\n"
                                 "Password=senha-do-teste\r\n%1")
                      .arg(extra)
                      .toUtf8());
    arquivo.close();
    ASSERT_TRUE(QFile::setPermissions(ini(), permissoes));
  }
  QString ini() const { return QDir(exe.path()).filePath(QStringLiteral("dbxconnections.ini")); }

  // A folder as a run leaves it: the configuration and its owner (none when `dono` is empty).
  QString sobra(const QString& nome, const QByteArray& conf, const QByteArray& dono) const {
    const QString pasta = QDir(temp.path()).filePath(nome);
    EXPECT_TRUE(QDir().mkpath(pasta));
    QFile arquivo(pasta + QStringLiteral("/firebird.conf"));
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conf + "ServerMode = SuperClassic\n");
    arquivo.close();
    if (!dono.isEmpty()) {
      QFile arquivoDono(pasta + QStringLiteral("/processo"));
      EXPECT_TRUE(arquivoDono.open(QIODevice::WriteOnly));
      arquivoDono.write(dono + '\n');
    }
    return pasta;
  }

  QProcess* iniciar(QProcess& programa) const {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), temp.path());
    ambiente.remove(QStringLiteral("FIREBIRD"));
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(CARGABAL_PROGRAMA),
                   {QStringLiteral("exportar"), QStringLiteral("--pasta-executavel"), exe.path()});
    return &programa;
  }

  QString exportar() const {
    QProcess programa;
    iniciar(programa);
    EXPECT_TRUE(programa.waitForFinished(60000));
    return QString::fromUtf8(programa.readAllStandardError());
  }

  QStringList pastasDoFirebird() const {
    return QDir(temp.path())
        .entryList({QStringLiteral("corvan-firebird-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
  }

  QTemporaryDir exe;
  QTemporaryDir temp;
};

TEST_F(Sobras, PastasDeProcessosMortosSaemNaProximaPartida) {
  const QByteArray morto = QByteArray::number(ProcessoTerminado()) + " 12345";
  const QByteArray vivo = Identidade(QCoreApplication::applicationPid());
  // The same id with another start time: a process that died and whose id was given again.
  const QByteArray reaproveitado = QByteArray::number(QCoreApplication::applicationPid()) + " 1";
  sobra(QStringLiteral("corvan-firebird-MORTO1"), kCabecalho, morto);
  sobra(QStringLiteral("corvan-firebird-REAPRO"), kCabecalho, reaproveitado);
  sobra(QStringLiteral("corvan-firebird-VIVO01"), kCabecalho, vivo);
  sobra(QStringLiteral("corvan-firebird-SEMDON"), kCabecalho, {});
  sobra(QStringLiteral("corvan-firebird-ALHEIA"), "# outro programa\n", morto);
  exportar();
  EXPECT_EQ(pastasDoFirebird(),
            QStringList({QStringLiteral("corvan-firebird-ALHEIA"), QStringLiteral("corvan-firebird-SEMDON"),
                         QStringLiteral("corvan-firebird-VIVO01")}));
}

TEST_F(Sobras, ExportarMortoDeixaAPastaQueAProximaPartidaRemove) {
  // A server that takes the connection and never answers keeps the run waiting until it is killed.
  const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  ASSERT_EQ(::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
  ASSERT_EQ(::listen(escuta, 4), 0);
  ASSERT_EQ(::getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
  QFile arquivo(ini());
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
  arquivo.write(QStringLiteral("[LUMERIA]\r\nDatabase=127.0.0.1/%1:/dados/CORVAN.FDB\r\nUser_Name=sysdba\r\n"
                               "Password=senha-do-teste\r\nConnectionTimeout=30\r\n")
                    .arg(ntohs(endereco.sin_port))
                    .toUtf8());
  arquivo.close();
  QProcess programa;
  iniciar(programa);
  ASSERT_TRUE(programa.waitForStarted(10000));
  QElapsedTimer relogio;
  relogio.start();
  while (pastasDoFirebird().isEmpty() && programa.state() == QProcess::Running && relogio.elapsed() < 30000)
    QThread::msleep(20);
  QThread::msleep(200);  // its files are written
  ::kill(static_cast<pid_t>(programa.processId()), SIGKILL);
  programa.waitForFinished(10000);
  ::close(escuta);
  ASSERT_EQ(pastasDoFirebird().size(), 1) << "a pasta do processo morto não ficou para trás";
  escreverConexoes(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  exportar();
  EXPECT_EQ(pastasDoFirebird(), QStringList());
}

TEST_F(Sobras, ArquivoDeConexoesLegivelPorTodosRecebeUmAviso) {
  struct Caso {
    QFileDevice::Permissions permissoes;
    bool aviso;
  };
  const auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  for (const Caso& caso : {Caso{dono | QFileDevice::ReadGroup | QFileDevice::ReadOther, true},
                           Caso{dono | QFileDevice::ReadGroup, false}, Caso{dono, false}}) {
    escreverConexoes(caso.permissoes);
    const QString erros = exportar();
    EXPECT_EQ(erros.contains(QStringLiteral("chmod 640 \"%1\"").arg(ini())), caso.aviso)
        << erros.toStdString();
    EXPECT_EQ(erros.contains(QStringLiteral("qualquer usuário")), caso.aviso) << erros.toStdString();
  }
}

#endif

}  // namespace
