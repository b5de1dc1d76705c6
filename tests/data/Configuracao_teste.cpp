/*
 * Tests how the scale settings row is read and saved through RepositorioProdutos over a temporary
 * database. The fixture's salvar does what the settings tab does: it reads the current row,
 * overlays new values and hands both the read row and the new one to GravarConfiguracao. The tests
 * expect that call to insert row 1 when nothing usable was read and otherwise to update the read
 * row. They cover the first insert, later updates, truncation to the column width, a row 0, a
 * refused insert and a row changed through another connection.
 */
#include <gtest/gtest.h>
#include <QSqlQuery>

#include "BancoTemporario.h"
#include "data/ErroBanco.h"
#include "data/RepositorioProdutos.h"
#include "data/TDm.h"
#include "data/TSQLConnection.h"

namespace {

class Configuracao : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(banco.valido()); }

  // What the settings tab does on "Salvar": the row read now updated, or a row 1 inserted.
  void salvar(const QString& modelo, const QString& porta) {
    const std::optional<ConfiguracaoBalanca> lida = repositorio.LerConfiguracao();
    // With no row, lida stays empty and a default-built settings value is the base, so the save
    // inserts.
    ConfiguracaoBalanca nova = lida.value_or(ConfiguracaoBalanca{});
    nova.cargaModelo = modelo;
    nova.balanca = QStringLiteral("Nenhuma");
    nova.portaSerial = porta;
    nova.baudRate = QStringLiteral("9600");
    nova.dataBits = QStringLiteral("8");
    nova.parity = QStringLiteral("none");
    nova.stopBits = QString();
    nova.handshaking = QStringLiteral("XON/XOFF");
    nova.monitorar = QStringLiteral("F");
    // The read row goes along so the save can tell an insert from an update and notice a row
    // changed since it was read.
    repositorio.GravarConfiguracao(lida, nova);
  }

  int linhasNaTabela() {
    QSqlQuery consulta(dm.MyDB().Banco());
    consulta.exec(QStringLiteral("SELECT COUNT(*) FROM EMP_BALANCA_CONFIG"));
    return consulta.next() ? consulta.value(0).toInt() : -1;
  }

  // Declared in this order so dm is built from banco's folder and repositorio from dm's
  // connection; members are initialized in declaration order.
  BancoTemporario banco;
  TDm dm{banco.pastaExecutavel()};
  RepositorioProdutos repositorio{dm.MyDB()};
};

TEST_F(Configuracao, PrimeiroSalvarInsereLinhaUmEOSeguinteAtualiza) {
  EXPECT_FALSE(repositorio.LerConfiguracao().has_value());
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM1"));
  std::optional<ConfiguracaoBalanca> lida = repositorio.LerConfiguracao();
  ASSERT_TRUE(lida.has_value());
  EXPECT_EQ(lida->id, 1);
  EXPECT_TRUE(lida->dataCad.isNull());
  EXPECT_EQ(lida->cargaModelo, QStringLiteral("Toledo MGV5"));
  EXPECT_EQ(lida->dataBits, QStringLiteral("8"));
  EXPECT_EQ(lida->stopBits, QString());
  EXPECT_EQ(lida->handshaking, QStringLiteral("XON/XOFF"));

  // A port longer than its column is cut to the column's five characters.
  salvar(QStringLiteral("Filizola"), QStringLiteral("COM123"));
  lida = repositorio.LerConfiguracao();
  EXPECT_EQ(lida->cargaModelo, QStringLiteral("Filizola"));
  // COM123 comes back as COM12, cut to the column's width.
  EXPECT_EQ(lida->portaSerial, QStringLiteral("COM12"));
  EXPECT_EQ(lida->monitorar, QStringLiteral("F"));
  EXPECT_EQ(linhasNaTabela(), 1);
}

TEST_F(Configuracao, LinhaComIdentificadorZeroNaoEAtualizada) {
  dm.MyDB().Close();
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) "
                     "VALUES (0, 'Filizola');"));
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM2"));
  // The row with id 0 is read but not updated: a row 1 is inserted beside it, making two.
  EXPECT_EQ(linhasNaTabela(), 2);
}

TEST_F(Configuracao, GravacaoComErroNaoGravaNada) {
  dm.MyDB().Close();
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) "
                     "VALUES (1, 'Filizola');"));
  // Nothing read: a row 1 is inserted, which the key refuses.
  ConfiguracaoBalanca nova;
  nova.cargaModelo = QStringLiteral("Toledo MGV5");
  EXPECT_THROW(repositorio.GravarConfiguracao(std::nullopt, nova), ErroBanco);
  EXPECT_EQ(linhasNaTabela(), 1);
  // The refused insert leaves the existing row as it was.
  EXPECT_EQ(repositorio.LerConfiguracao()->cargaModelo, QStringLiteral("Filizola"));
}

TEST_F(Configuracao, LinhaAlteradaPorOutroNaoESobrescrita) {
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM1"));
  const std::optional<ConfiguracaoBalanca> lida = repositorio.LerConfiguracao();
  ConfiguracaoBalanca minha = *lida;
  minha.cargaModelo = QStringLiteral("Filizola");

  // Another installation saves in between.
  TDm outroDm(banco.pastaExecutavel());
  // A second TDm has its own connection and stands for another computer saving the same row.
  RepositorioProdutos outro(outroDm.MyDB());
  ConfiguracaoBalanca deles = *outro.LerConfiguracao();
  deles.portaSerial = QStringLiteral("COM3");
  outro.GravarConfiguracao(outro.LerConfiguracao(), deles);

  try {
    repositorio.GravarConfiguracao(lida, minha);
    FAIL() << "sobrescreveu a gravação do outro computador";
  } catch (const ErroBanco& erro) {
    EXPECT_TRUE(erro.textoDoOperador().contains(QStringLiteral("outro computador")))
        << erro.mensagem().toStdString();
  }
  const std::optional<ConfiguracaoBalanca> agora = repositorio.LerConfiguracao();
  // Neither write is lost: the model stays as first saved, and the port keeps the other
  // connection's COM3.
  EXPECT_EQ(agora->cargaModelo, QStringLiteral("Toledo MGV5"));
  EXPECT_EQ(agora->portaSerial, QStringLiteral("COM3"));
}

}  // namespace
