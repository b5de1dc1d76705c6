// Fixtures shared by the tests of the Toledo, Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo loads.

#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <vector>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/formats/Toledo.h"
#include "cargabal/modelo/Dinheiro.h"
#include "tests/cargabal/Apoio.h"

namespace cargabal::teste::toledo {

inline Dinheiro D(const char* texto) {
  return *Dinheiro::lerTexto(QString::fromLatin1(texto));
}
inline QString Q(QStringView texto) {
  return texto.toString();
}
inline QString Brancos(int quantos) {
  return QString(quantos, u' ');
}
inline QString Zeros(int quantos) {
  return QString(quantos, u'0');
}
// A text filled with blanks on the right to its field's width.
inline QString T(QStringView texto, int largura) {
  return texto.toString().leftJustified(largura, u' ');
}

// The fields of a record, in column order.
inline QString Juntar(std::initializer_list<QStringView> campos) {
  QString linha;
  for (QStringView campo : campos) linha += campo;
  return linha;
}

// One progress event.
struct Evento {
  QString mensagem;
  int atual, total;
  bool operator==(const Evento&) const = default;
};
inline void PrintTo(const Evento& e, std::ostream* os) {
  *os << Legivel(e.mensagem) << " " << e.atual << "/" << e.total;
}

// Runs a load into a fresh folder and reads back the files written, by file name.
class GeracaoToledo : public ::testing::Test {
 protected:
  GeracaoToledo() {
    bal.OnProgresso = [this](const QString& m, int atual, int total) {
      eventos.push_back({m, atual, total});
    };
  }

  TVektoCargaBalItem& item(int32_t codigo, QStringView descricao) {
    TVektoCargaBalItem& i = bal.Produtos().New();
    i.Codigo = codigo;
    i.Descricao = descricao.toString();
    return i;
  }

  // The file names written, in save order, and each file's lines.
  std::map<QString, QStringList> gerar(TVektoCargaBalModelo modelo) {
    bal.Modelo = modelo;
    eventos.clear();
    QTemporaryDir pasta;
    bal.GerarArquivos(pasta.path());
    nomes.clear();
    bytes.clear();
    std::map<QString, QStringList> arquivos;
    for (const QString& caminho : bal.ArquivosGerados()) {
      const QString nome = QFileInfo(caminho).fileName();
      nomes << nome;
      bytes[nome] = LerArquivo(caminho);
      arquivos[nome] = LinhasArquivo(caminho);
    }
    return arquivos;
  }

  TVektoCargaBal bal;
  std::vector<Evento> eventos;
  QStringList nomes;                    // of the last run, in save order
  std::map<QString, QByteArray> bytes;  // of the last run, by file name
};

// The item of the Toledo MGV5 worked example: PAO DE QUEIJO, code 4521.
inline void PaoDeQueijo(TVektoCargaBalItem& i) {
  i.Setor().Codigo = 3;
  i.Tipo = tpvUnidade;
  i.Codigo = 4521;
  i.ValorVenda = D("7.50");
  i.Validade = 30;
  i.Descricao = QStringLiteral("PAO DE QUEIJO");
  i.InformacaoExtra().Receita = QStringLiteral("Polvilho, queijo, ovos e leite.");
  i.InformacaoExtra().Codigo = 0;
  i.Nutricional().Codigo = 12;
  i.ImpValidade = 1;
  i.ImpEmbalagem = 0;
  i.CodigoFornecedor = 2;
  i.Lote = QStringLiteral("A7");
  i.CodigoTara = 1;
  i.CodigoFracionador = 0;
  i.CodigoConservacao = 3;
  i.EAN13Fornecedor = QStringLiteral("789");
}

// The nutrition facts of the MGV7 worked example (code 12), classic and RDC 429 blocks.
inline void NutricionalDoExemplo(TVektoCargaBalNutricional& n) {
  n.Codigo = 12;
  n.Qtd = 100;
  n.UndPorcao = tpGramas;
  n.PartInteira = 1;
  n.PartDecimal = tpPara12;
  n.MedCaseira = tpXicara;
  n.ValorEnergetico = 250;
  n.Carboidrato = D("30.5");
  n.Proteina = D("8.2");
  n.GorduraTotal = D("12");
  n.GorduraSaturada = D("4.5");
  n.GorduraTrans = D("0");
  n.Fibra = D("2.1");
  n.Sodio = D("380");
  n.QtdeAutomaticaPorcao429 = false;
  n.QtdePorcEmb429 = 10;
  n.QtdePorcao429 = 100;
  n.UndPorcao429 = tpGramas429;
  n.PartIntMedidaCaseira429 = 1;
  n.PartDecMedidaCaseira429 = tpPara12_429;
  n.MedCaseira429 = tpXicara429;
  n.ValorEnergetico429 = 250;
  n.Carboidrato429 = D("30.5");
  n.AcucaresTotais429 = 5;
  n.AcucaresAdicionados429 = 1.5;
  n.Proteinas429 = 8.2;
  n.GordurasTotais429 = 12;
  n.GordurasSaturadas429 = 4.5;
  n.GordurasTrans429 = 0;
  n.FibraAlimentar429 = 2.1;
  n.Sodio429 = 380;
  n.AltoAcucar429 = 0;
  n.AltoGordura429 = 1;
  n.AltoSodio429 = 1;
  n.Lactose429 = 0;
  n.Galactose429 = 0;
  n.ImprimeLactoseGalactose = 0;
  n.AcucaresAdicionadosEstendido429 = 1.5;
  n.AcucaresTotaisEstendido429 = 5;
  n.GordurasTotaisEstendido429 = 12;
  n.ProteinasEstendido429 = 8.2;
}

// An item whose every sub-record has a code above 0 and texts of its own, so that it adds a line
// to every side file; `k` (1 to 99) keeps the items of a load apart.
inline TVektoCargaBalItem& ItemCompleto(TVektoCargaBal& bal, int k) {
  TVektoCargaBalItem& i = bal.Produtos().New();
  const QString n = QString::number(k);
  i.Codigo = 1000 + k;
  i.Descricao = QStringLiteral("PRODUTO ") + n;
  i.ValorVenda = D("12.34");
  i.Validade = static_cast<int16_t>(k);
  i.Setor().Codigo = k;
  i.Setor().Descricao = QStringLiteral("SETOR ") + n;
  NutricionalDoExemplo(i.Nutricional());
  i.Nutricional().Codigo = k;
  i.InformacaoExtra().Observacao = QStringLiteral("OBS ") + n;
  i.InformacaoExtra().Receita = QStringLiteral("RECEITA ") + n;
  i.Tara().Codigo = k;
  i.Tara().Descricao = QStringLiteral("TARA ") + n;
  i.Tara().Valor = D("0.015");
  i.Tara().TipoTara = 1;
  i.Tara().ValorMaximoTara = D("0.1");
  i.Fornecedor().Codigo = static_cast<int16_t>(k);
  i.Fornecedor().Observacao = QStringLiteral("FORNECEDOR ") + n;
  i.Fornecedor().Descricao5 = QStringLiteral("LINHA 5");
  i.Fracionador().Codigo = static_cast<int16_t>(k);
  i.Fracionador().Descricao1 = QStringLiteral("FRACIONADOR ") + n;
  i.Conservacao().Codigo = static_cast<int16_t>(k);
  i.Conservacao().Descricao3 = QStringLiteral("CONSERVAR ") + n;
  i.Extra1().Codigo = static_cast<int16_t>(k);
  i.Extra1().Linha1 = QStringLiteral("EXTRA UM ") + n;
  i.Extra2().Codigo = static_cast<int16_t>(k);
  i.Extra2().Linha5 = QStringLiteral("EXTRA DOIS ") + n;
  i.Teclado().Codigo_Teclado = 1 + k % 2;
  i.Teclado().Tecla = k;
  i.CodigoTara = k;
  i.CodigoFornecedor = static_cast<int16_t>(k);
  i.CodigoFracionador = static_cast<int16_t>(k);
  i.CodigoConservacao = static_cast<int16_t>(k);
  i.CodigoExtra1 = static_cast<int16_t>(k);
  i.CodigoExtra2 = static_cast<int16_t>(k);
  // A whole EAN-13: the layout keeps its first twelve digits, and notes nothing.
  const QString doze = QStringLiteral("789100000%1").arg(k, 3, 10, QChar(u'0'));
  i.EAN13Fornecedor = doze + QString::number(cargabal::toledo::DigitoVerificadorEan13(doze));
  return i;
}

}  // namespace cargabal::teste::toledo
