#include <gtest/gtest.h>
#include <QSqlQuery>

#include "BancoTemporario.h"
#include "data/ErroBanco.h"
#include "data/TDm_CorvanCargaBal.h"

namespace {

class Configuracao : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(banco.valido());
    modulo.DataModuleCreate();
  }

  // What the settings tab does on "Salvar": the first row edited, or a row 1 appended.
  void salvar(const QString& modelo, const QString& porta) {
    TClientDataSet& cds = modulo.Config_CadCds;
    modulo.Reabrir(cds);
    const int id = cds.FieldAsInteger(QStringLiteral("BALCONFIG_ID"));
    modulo.Reabrir(cds);
    if (id != 0) {
      cds.Edit();
    } else {
      cds.Append();
      cds.SetFieldAsInteger(QStringLiteral("BALCONFIG_ID"), 1);
    }
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO"), modelo);
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_BALANCA"), QStringLiteral("Nenhuma"));
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_PORTA_SERIAL"), porta);
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_BAUD_RATE"), QStringLiteral("9600"));
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_DATA_BITS"), QStringLiteral("8"));
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_PARITY"), QStringLiteral("none"));
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_STOP_BITS"), QString());
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_HANDSHAKING"), QStringLiteral("XON/XOFF"));
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_MONITORAR"), QStringLiteral("F"));
    cds.ApplyUpdates();
  }

  int linhasNaTabela() {
    QSqlQuery consulta(dm.MyDB().Banco());
    consulta.exec(QStringLiteral("SELECT COUNT(*) FROM EMP_BALANCA_CONFIG"));
    return consulta.next() ? consulta.value(0).toInt() : -1;
  }

  BancoTemporario banco;
  TDm dm{banco.pastaExecutavel()};
  TDm_CorvanCargaBal modulo{dm};
};

TEST_F(Configuracao, TabelaVaziaLeZeroETextoVazio) {
  TClientDataSet& cds = modulo.Config_CadCds;
  EXPECT_EQ(cds.RecordCount(), 0);
  EXPECT_EQ(cds.RecNo(), 0);
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("BALCONFIG_ID")), 0);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO")), QString());
  EXPECT_TRUE(cds.FieldIsNull(QStringLiteral("BALCONFIG_DTCAD")));
}

TEST_F(Configuracao, PrimeiroSalvarInsereLinhaUmEOSeguinteAtualiza) {
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM1"));
  TClientDataSet& cds = modulo.Config_CadCds;
  modulo.Reabrir(cds);
  ASSERT_EQ(cds.RecordCount(), 1);
  EXPECT_EQ(cds.FieldAsInteger(QStringLiteral("BALCONFIG_ID")), 1);
  EXPECT_TRUE(cds.FieldIsNull(QStringLiteral("BALCONFIG_DTCAD")));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO")), QStringLiteral("Toledo MGV5"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_DATA_BITS")), QStringLiteral("8"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_STOP_BITS")), QString());
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_HANDSHAKING")), QStringLiteral("XON/XOFF"));

  // A port longer than its column is cut to the column's five characters.
  salvar(QStringLiteral("Filizola"), QStringLiteral("COM123"));
  modulo.Reabrir(cds);
  ASSERT_EQ(cds.RecordCount(), 1);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO")), QStringLiteral("Filizola"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_PORTA_SERIAL")), QStringLiteral("COM12"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_MONITORAR")), QStringLiteral("F"));
  EXPECT_EQ(linhasNaTabela(), 1);
}

TEST_F(Configuracao, LinhaComIdentificadorZeroNaoEAtualizada) {
  dm.MyDB().Close();
  BancoTemporario::executarSql(
      banco.arquivoBanco(),
      QStringLiteral("INSERT INTO EMP_BALANCA_CONFIG (BALCONFIG_ID, BALCONFIG_CARGA_MODELO) "
                     "VALUES (0, 'Filizola');"));
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM2"));
  EXPECT_EQ(linhasNaTabela(), 2);
}

TEST_F(Configuracao, GravacaoComErroDesfazTudo) {
  TClientDataSet& cds = modulo.Config_CadCds;
  for (int i = 0; i < 2; ++i) {
    cds.Append();
    cds.SetFieldAsInteger(QStringLiteral("BALCONFIG_ID"), 1);  // the second one breaks the key
    cds.SetFieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO"), QStringLiteral("Filizola"));
    cds.Post();
  }
  EXPECT_THROW(cds.ApplyUpdates(), ErroBanco);
  EXPECT_EQ(cds.ChangeCount(), 2);
  EXPECT_EQ(linhasNaTabela(), 0);
}

TEST_F(Configuracao, CampoObrigatorioVazioNaoEPostado) {
  TClientDataSet& cds = modulo.Config_CadCds;
  cds.Append();
  cds.SetFieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO"), QStringLiteral("Filizola"));
  EXPECT_THROW(cds.Post(), ErroBanco);
  cds.Cancel();
  EXPECT_EQ(cds.RecordCount(), 0);
}

TEST_F(Configuracao, LinhaAlteradaPorOutroNaoESobrescrita) {
  salvar(QStringLiteral("Toledo MGV5"), QStringLiteral("COM1"));
  TClientDataSet& cds = modulo.Config_CadCds;
  modulo.Reabrir(cds);
  cds.Edit();
  cds.SetFieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO"), QStringLiteral("Filizola"));
  cds.Post();

  // Another installation saves in between.
  TDm outroDm(banco.pastaExecutavel());
  TDm_CorvanCargaBal outro(outroDm);
  outro.DataModuleCreate();
  outro.Config_CadCds.Edit();
  outro.Config_CadCds.SetFieldAsString(QStringLiteral("BALCONFIG_PORTA_SERIAL"), QStringLiteral("COM3"));
  outro.Config_CadCds.ApplyUpdates();

  EXPECT_THROW(cds.ApplyUpdates(), ErroBanco);
  modulo.Reabrir(cds);
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_CARGA_MODELO")), QStringLiteral("Toledo MGV5"));
  EXPECT_EQ(cds.FieldAsString(QStringLiteral("BALCONFIG_PORTA_SERIAL")), QStringLiteral("COM3"));
}

}  // namespace
