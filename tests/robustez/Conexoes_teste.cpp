// A connection file "dbxconnections.ini" edited by hand, copied from another machine or damaged:
// every attempt to connect ends with a clear message, never a crash, a hang or the password.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "cargabal/registro/Windows1252.h"
#include "data/ErroBanco.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

namespace {

// Written into every section that Secao builds; no message may ever contain it.
const QString kSenha = QStringLiteral("senha-secreta-do-teste");

// The same seed always gives the same bytes, so a failing case fails the same way on every run.
// Each byte is drawn from 0 to 255.
QByteArray Lixo(qsizetype tamanho, quint32 semente) {
  QRandomGenerator gerador(semente);
  QByteArray bytes(tamanho, '\0');
  for (char& c : bytes) c = static_cast<char>(gerador.bounded(256));
  return bytes;
}

// One damaged file. The lambda receives the temporary folder so it can build paths inside it, or
// create side files, before its bytes are written.
struct CasoConexoes {
  const char* nome;
  std::function<QByteArray(const QTemporaryDir&)> conteudo;
  // A piece of the message the operator must read (empty: any clear message will do).
  QString trecho;
};

// The case's name where a test's parameter is printed (the test list and failures).
void PrintTo(const CasoConexoes& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class ArquivoDeConexoes : public testing::TestWithParam<CasoConexoes> {};

// What the operator reads when the connection cannot be made; empty when it was made.
QString MensagemAoConectar(const QString& pasta) {
  // The open is expected to throw ErroBanco. Any other exception leaves this function and fails
  // the test.
  TDm dm(pasta);
  try {
    dm.MyDB().Open();
  } catch (const ErroBanco& erro) {
    // A refused open must leave the connection closed, not half open.
    EXPECT_FALSE(dm.MyDB().Connected());
    return erro.mensagem();
  }
  return {};
}

TEST_P(ArquivoDeConexoes, RecusaComMensagemClara) {
  QTemporaryDir pasta;
  QFile arquivo(pasta.filePath(QStringLiteral("dbxconnections.ini")));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  // The lambda runs before the write, so a side file it creates, such as FALSO.FDB, already exists
  // when the connection is tried.
  arquivo.write(GetParam().conteudo(pasta));
  arquivo.close();

  const QString mensagem = MensagemAoConectar(pasta.path());
  // The message is trimmed, so a message made only of blanks counts as no message.
  ASSERT_FALSE(mensagem.trimmed().isEmpty()) << "conectou com um arquivo de conexões inválido";
  EXPECT_FALSE(mensagem.contains(kSenha)) << mensagem.toStdString();
  // An error box must stay readable: a damaged line must not become megabytes of message.
  EXPECT_LT(mensagem.size(), 2000) << mensagem.left(300).toStdString();
  // An empty trecho leaves only the general checks above.
  if (!GetParam().trecho.isEmpty()) {
    EXPECT_TRUE(mensagem.contains(GetParam().trecho)) << mensagem.left(500).toStdString();
  }
}

// Expected whenever no usable Database entry is found: empty or binary content, another section,
// an unclosed section, a blank value, or oversized lines before the entry.
const QString kSemDatabase = QStringLiteral("não tem o parâmetro Database");
// Expected when the bytes are not valid text in an accepted encoding.
const QString kCodificacao = QStringLiteral("Salve-o como UTF-8 ou ANSI");

// The text in UTF-16, little or big endian, with or without the byte-order mark.
QByteArray Utf16(const QString& texto, bool marca, bool bigEndian) {
  // WriteBom puts the byte-order mark first; Default writes only the code units.
  QStringEncoder codificador(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                             marca ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return codificador.encode(texto);
}

// Builds a LUMERIA section with driver, user and the test password, followed by the given lines.
// With no lines it has no Database entry. Lines end in CRLF.
QByteArray Secao(const QByteArray& linhas) {
  return "[LUMERIA]\r\nDriverName=Firebird\r\nUser_Name=sysdba\r\nPassword=" + kSenha.toUtf8() + "\r\n" +
         linhas;
}

// The size 8 << 20 is 8 MiB and 4 << 20 is 4 MiB, far past the 2000-character limit on the
// message, so a message that echoed the line back would fail.
const CasoConexoes kCasos[] = {
    {"LixoBinario", [](const QTemporaryDir&) { return Lixo(qsizetype{64} * 1024, 1); }, kSemDatabase},
    {"LixoComSecaoNoMeio",
     [](const QTemporaryDir&) { return Lixo(4096, 2) + "\n[LUMERIA]\n" + Lixo(4096, 3); }, QString()},
    {"Vazio", [](const QTemporaryDir&) { return QByteArray(); }, kSemDatabase},
    {"SoBytesNulos", [](const QTemporaryDir&) { return QByteArray(100000, '\0'); }, kSemDatabase},
    {"SemSecaoLumeria",
     [](const QTemporaryDir&) { return QByteArray("[OUTRA]\nDatabase=/tmp/CORVAN.FDB\nPassword=x\n"); },
     kSemDatabase},
    {"SecaoSemFechar",
     [](const QTemporaryDir&) { return QByteArray("[LUMERIA\nDatabase=/tmp/CORVAN.FDB\n"); }, kSemDatabase},
    {"SecaoSemDatabase", [](const QTemporaryDir&) { return Secao(""); }, kSemDatabase},
    {"DatabaseVazio", [](const QTemporaryDir&) { return Secao("Database=   \r\n"); }, kSemDatabase},
    {"LinhaEnormeDeComentario",
     [](const QTemporaryDir&) { return "; " + QByteArray(8 << 20, 'c') + "\n" + Secao(""); }, kSemDatabase},
    {"ChaveEnorme", [](const QTemporaryDir&) { return Secao(QByteArray(4 << 20, 'K') + "=1\r\n"); },
     kSemDatabase},
    {"NomeDeSecaoEnorme",
     [](const QTemporaryDir&) { return "[" + QByteArray(4 << 20, 'S') + "]\nDatabase=/x\n"; }, kSemDatabase},
    {"DatabaseEnorme",
     [](const QTemporaryDir&) { return Secao("Database=/tmp/" + QByteArray(4 << 20, 'd') + ".FDB\r\n"); },
     QStringLiteral("Não foi possível conectar")},
    {"DatabaseComBytesNulos",
     [](const QTemporaryDir& p) {
       // The path is valid up to the three NUL bytes. The case expects a connection failure, not
       // the missing-Database message.
       return Secao("Database=" + p.filePath(QStringLiteral("CORVAN")).toUtf8() + QByteArray(3, '\0') +
                    ".FDB\r\n");
     },
     QStringLiteral("Não foi possível conectar")},
    {"DatabaseQueNaoEBanco",
     [](const QTemporaryDir& p) {
       // The path exists but does not hold a database. If the open fails, the file is left empty,
       // which is still not a database.
       QFile falso(p.filePath(QStringLiteral("FALSO.FDB")));
       if (falso.open(QIODevice::WriteOnly)) falso.write(Lixo(qsizetype{64} * 1024, 4));
       return Secao("Database=" + falso.fileName().toUtf8() + "\r\n");
     },
     QStringLiteral("Não foi possível conectar")},
    {"DatabaseInexistente",
     [](const QTemporaryDir& p) {
       // Neither folder exists under the temporary folder.
       return Secao("Database=" + p.filePath(QStringLiteral("nao/existe/CORVAN.FDB")).toUtf8() + "\r\n");
     },
     QStringLiteral("Não foi possível conectar")},
    {"ServidorSemPorta",
     [](const QTemporaryDir&) { return Secao("Database=127.0.0.1/1:/tmp/CORVAN.FDB\r\n"); },
     QStringLiteral("Não foi possível conectar")},
    {"Utf16SemMarca",
     [](const QTemporaryDir&) {
       // UTF-16 little endian without a mark: each ASCII character is followed by a zero byte.
       return Utf16(QStringLiteral("[LUMERIA]\r\nDatabase=/tmp/CORVAN.FDB\r\n"), false, false);
     },
     kCodificacao},
    {"Utf16ComSubstitutoSolto",
     [](const QTemporaryDir&) {
       // Raw units: an encoder would not write a half of a surrogate pair.
       const QString texto =
           QStringLiteral("[LUMERIA]\r\nDatabase=/tmp/CORVAN") + QChar(0xD800) + QStringLiteral(".FDB\r\n");
       // The little-endian mark is written by hand. The string's raw 16-bit units follow it, lone
       // 0xD800 included.
       QByteArray bytes("\xFF\xFE");
       bytes.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
       return bytes;
     },
     kCodificacao},
    {"Utf16CortadoNoMeioDeUmCaractere",
     [](const QTemporaryDir&) {
       // Big endian with a mark, then the last byte is dropped, leaving the final character with
       // one of its two bytes.
       return Utf16(QStringLiteral("[LUMERIA]\r\nDatabase=/tmp/CORVAN.FDB"), true, true).chopped(1);
     },
     kCodificacao},
    {"Utf8ComMarcaEBytesInvalidos",
     [](const QTemporaryDir&) {
       // A UTF-8 mark followed by bytes that are not valid UTF-8. The case expects the encoding
       // message, so the mark must not be ignored in favour of some other reading.
       return QByteArray("\xEF\xBB\xBF[LUMERIA]\r\nDatabase=/tmp/A\xC7\xC3O.FDB\r\n");
     },
     kCodificacao},
};

// The case name becomes the test's name, so each nome uses only letters and digits.
INSTANTIATE_TEST_SUITE_P(Danificados, ArquivoDeConexoes, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoConexoes>& info) {
                           return std::string(info.param.nome);
                         });

// A section saved by the editors a shop uses: every encoding gives the same entries, accents and the
// characters Windows-1252 keeps at 0x80 to 0x9F included.
struct CasoCodificacao {
  const char* nome;
  // Turns the same text into the bytes one editor would save.
  std::function<QByteArray(const QString&)> codificar;
};

void PrintTo(const CasoCodificacao& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class CodificacaoDoArquivoDeConexoes : public testing::TestWithParam<CasoCodificacao> {};

TEST_P(CodificacaoDoArquivoDeConexoes, LeAsMesmasEntradas) {
  // Accents in the path. The note holds curly quotes, an en dash and the euro sign, which Latin-1
  // lacks.
  const QString database = QStringLiteral("C:\\Lojas\\São João\\CORVAN.FDB");
  const QString observacao = QStringLiteral("Preço “balança” – 5 €");
  // The leading comment line and the section header must not appear among the entries.
  const QString texto = QStringLiteral(
                            "; conexão da loja\r\n[LUMERIA]\r\nDatabase=%1\r\nUser_Name=sysdba\r\n"
                            "Observacao=%2\r\n")
                            .arg(database, observacao);
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("dbxconnections.ini"));
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(GetParam().codificar(texto));
  arquivo.close();

  TSQLConnection conexao;
  conexao.SetConnectionName(QStringLiteral("LUMERIA"));
  // Only the section named by SetConnectionName is read.
  conexao.LoadParamsFromIniFile(caminho);
  // Entries come back as key=value strings, in file order, with the values unchanged whatever the
  // encoding.
  EXPECT_EQ(conexao.Params(),
            (QStringList{QStringLiteral("Database=") + database, QStringLiteral("User_Name=sysdba"),
                         QStringLiteral("Observacao=") + observacao}));
}

const CasoCodificacao kCodificacoes[] = {
    {"Utf8", [](const QString& t) { return t.toUtf8(); }},
    {"Utf8ComMarca", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); }},
    {"Utf16LeComMarca", [](const QString& t) { return Utf16(t, true, false); }},
    {"Utf16BeComMarca", [](const QString& t) { return Utf16(t, true, true); }},
    {"Windows1252",
     [](const QString& t) {
       QByteArray bytes;
       // The encoder fills the buffer it is given by reference.
       cargabal::CodificarWindows1252(t, bytes);
       return bytes;
     }},
};

INSTANTIATE_TEST_SUITE_P(Editores, CodificacaoDoArquivoDeConexoes, testing::ValuesIn(kCodificacoes),
                         [](const testing::TestParamInfo<CasoCodificacao>& info) {
                           return std::string(info.param.nome);
                         });

// A folder takes the file's name, so the name exists but cannot be read as a file. The message
// must name the file so the operator knows where to look.
TEST(ArquivoDeConexoesIlegivel, PastaNoLugarDoArquivoDaMensagemClara) {
  QTemporaryDir pasta;
  ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("dbxconnections.ini")));
  const QString mensagem = MensagemAoConectar(pasta.path());
  EXPECT_TRUE(mensagem.contains(QStringLiteral("dbxconnections.ini"))) << mensagem.toStdString();
}

}  // namespace
