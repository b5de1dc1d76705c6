// One real record (or a few) per layout, read back: what `ler` writes for it. The records are spelled out
// field by field, in column order.

#include <gtest/gtest.h>

#include <algorithm>

#include "ApoioLeitura.h"
#include "cargabal/registro/Windows1252.h"

namespace cargabal::teste {
namespace {

// A whole load file: every line in Windows-1252 followed by CR LF, the last one included.
QByteArray ConteudoArquivo(const std::vector<QString>& linhas) {
  // An empty list of lines gives an empty file, with no lone CR LF in it.
  QByteArray conteudo;
  for (const QString& linha : linhas) {
    // Windows-1252 gives one byte per character, so "AÇOUGUE" takes seven bytes, as many as its
    // characters, and the fixed columns of the record stay where the layout puts them.
    CodificarWindows1252(linha, conteudo);
    // The length is passed, so exactly the two bytes CR and LF go after each line.
    conteudo.append("\r\n", 2);
  }
  return conteudo;
}

// Spaces that pad a text field to its width in the layout: "ALCATRA" + b(15) fills a description
// of 22 columns.
QString b(int n) {
  return QString(n, u' ');
}
// Zeros for the numeric fields a case leaves empty, such as z(11) after the item record's start in
// the Toledo cases.
QString z(int n) {
  return QString(n, u'0');
}

// One layout's hand-made load: its model, the files it reads from, and the line of the `ler`
// document expected for the first item.
struct Caso {
  TVektoCargaBalModelo modelo;
  // Each pair becomes the bytes of one file of that kind. Kinds not listed get no bytes here and
  // keep what `BytesCarga` holds when built.
  std::vector<std::pair<TipoArquivo, std::vector<QString>>> arquivos;
  // Compared as text, so the keys must be in the order and spacing that `EscreverItensJson`
  // writes.
  const char* json;  // the first item
};

// The item record of the Toledo MGV5 worked example (PAO DE QUEIJO, code 4521), up to the supplier.
QString inicioPaoDeQueijo() {
  // Shared by the MGV5, MGV6, MGV7 and Triunfo cases, which each add their own tail after it. In
  // their expected documents "000750" reads back as ValorVenda "7.50" and "030" as Validade 30.
  return QStringLiteral("03") + "1" + "004521" + "000750" + "030" + "PAO DE QUEIJO" + b(37) + "004521" +
         "0000" + "000012" + "1" + "0" + "0002" + "0000000000A7";
}

// The same product is spelled in each layout's own way, and the reader brings these to one
// document value. "000039,90" in Urano and "000039.90" in Urano S both give "39.90". The quotes
// inside the Toledo recipe come back escaped in the JSON.
const Caso kCasos[] = {
    {modFilizola,
     {{TipoArquivo::Produtos,
       {QStringLiteral("000042") + "P" + "ALCATRA" + b(15) + "0003990" + "005" + b(126) + "0015"}},
      {TipoArquivo::Setores, {QStringLiteral("AÇOUGUE") + b(5) + "000042" + "0001" + "007"}}},
     R"({"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "Tipo": "tpvPeso", "Validade": 5, )"
     R"("Setor": {"Descricao": "AÇOUGUE"}, "Tara": {"Valor": "0.015"}, "Teclado": {"Tecla": 7}})"},
    {modToledo,
     {{TipoArquivo::Produtos,
       {QStringLiteral("03") + "02" + "1" + "004521" + "000750" + "030" + "PAO DE QUEIJO" + b(37) +
        "Polvilho \"doce\"" + b(235)}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "ModeloEtiqueta": 2, "Tipo": )"
     R"("tpvUnidade", "Validade": 30, "Setor": {"Codigo": 3}, "InformacaoExtra": {"Receita": "Polvilho \"doce\""}})"},
    {modUrano,
     {{TipoArquivo::Produtos,
       {QStringLiteral("\n\x02") + "00042" + "P" + "ALCATRA" + b(13) + "000039,90" + "0005" + "D" + "07B4" +
        "\x03"}}},
     R"({"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "Tipo": "tpvPeso", "Validade": 5})"},
    {modUranoS,
     {{TipoArquivo::Produtos,
       {QStringLiteral("\x10\x02") + "000042" + "P" + "ALCATRA" + b(23) + "000039.90" + "0005" + "D0000" +
        b(28) + "0d5a" + "\x03"}}},
     R"({"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "Tipo": "tpvPeso", "Validade": 5})"},
    {modToledoMGV5,
     {{TipoArquivo::Produtos,
       {inicioPaoDeQueijo() + z(11) + "0" + z(4) + "0001" + z(4) + z(4) + z(4) + "0003" + "000000000789"}},
      {TipoArquivo::Setores, {QStringLiteral("03") + "PADARIA" + b(33)}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "Tipo": "tpvUnidade", "Validade": 30, )"
     R"("Lote": "A7", "CodigoTara": 1, "CodigoFornecedor": 2, "CodigoFracionador": 0, "CodigoConservacao": 3, )"
     R"("ImpValidade": 1, "ImpEmbalagem": 0, "EAN13Fornecedor": "789", "Setor": {"Codigo": 3, "Descricao": )"
     R"("PADARIA"}, "Nutricional": {"Codigo": 12}, "InformacaoExtra": {"Codigo": 4521}})"},
    {modToledoMGV6,
     {{TipoArquivo::Produtos,
       {inicioPaoDeQueijo() + z(11) + "0" + z(4) + "0001" + z(4) + "0007" + z(4) + "0003" + "000000000789"}},
      {TipoArquivo::Taras, {QStringLiteral("N") + "0001" + "1" + "000015" + "000500" + "POTE" + b(16)}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "Tipo": "tpvUnidade", "Validade": 30, )"
     R"("Lote": "A7", "CodigoTara": 1, "CodigoFornecedor": 2, "CodigoFracionador": 0, "CodigoConservacao": 3, )"
     R"("ImpValidade": 1, "ImpEmbalagem": 0, "EAN13Fornecedor": "789", "CodigoExtra1": 7, "CodigoExtra2": 0, )"
     R"("Setor": {"Codigo": 3}, "Nutricional": {"Codigo": 12}, "Tara": {"Codigo": 1, "Descricao": "POTE", )"
     R"("Valor": "0.015", "TipoTara": 1, "ValorMaximoTara": "0.50"}, "InformacaoExtra": {"Codigo": 4521}})"},
    {modToledoMGV7,
     {{TipoArquivo::Produtos,
       {inicioPaoDeQueijo() + z(11) + "0" + z(4) + "0000" + z(4) + z(4) + z(4) + "0000" + z(12)}},
      // The nutrition record of the MGV7 worked example.
      {TipoArquivo::Nutricionais,
       {QStringLiteral("N") + "000012" + "0" + "100" + "0" + "01" + "3" + "03" + "0250" + "0305" + "082" +
        "120" + "045" + "000" + "021" + "03800" + "0000" + "|" + "0" + "010" + "100" + "0" + "01" + "3" +
        "03" + "0250" + "0305" + "050" + "015" + "082" + "120" + "045" + "000" + "021" + "03800" + "0" + "1" +
        "1" + "00000" + "00000" + "0" + "00150" + "00500" + "01200" + "00820"}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "Tipo": "tpvUnidade", "Validade": 30, )"
     R"("Lote": "A7", "CodigoTara": 0, "CodigoFornecedor": 2, "CodigoFracionador": 0, "CodigoConservacao": 0, )"
     R"("ImpValidade": 1, "ImpEmbalagem": 0, "EAN13Fornecedor": "", "CodigoExtra1": 0, "CodigoExtra2": 0, )"
     R"("Setor": {"Codigo": 3}, "Nutricional": {"Codigo": 12, "Qtd": 100, "PartInteira": 1, "PartDecimal": )"
     R"("tpPara12", "MedCaseira": "tpXicara", "ValorEnergetico": 250, "Carboidrato": "30.50", "Proteina": "8.20", )"
     R"("GorduraTotal": "12.00", "GorduraSaturada": "4.50", "Fibra": "2.10", "Sodio": "380.00", "QtdePorcEmb429": )"
     R"(10, "QtdePorcao429": 100, "PartIntMedidaCaseira429": 1, "PartDecMedidaCaseira429": "tpPara12_429", )"
     R"("MedCaseira429": "tpXicara429", "ValorEnergetico429": 250, "Carboidrato429": "30.50", "AcucaresTotais429": )"
     R"(5, "AcucaresAdicionados429": 1.5, "Proteinas429": 8.2, "GordurasTotais429": 12, "GordurasSaturadas429": )"
     R"(4.5, "FibraAlimentar429": 2.1, "Sodio429": 380, "AltoGordura429": 1, "AltoSodio429": 1, )"
     R"("AcucaresAdicionadosEstendido429": 1.5, "AcucaresTotaisEstendido429": 5, "GordurasTotaisEstendido429": 12, )"
     R"("ProteinasEstendido429": 8.2}, "InformacaoExtra": {"Codigo": 4521}})"},
    {modUranoURF32,
     {{TipoArquivo::Produtos,
       {QStringLiteral("    42") + "*" + "0" + "ALCATRA" + b(13) + "    39,90" + "    5" + "D"}}},
     R"({"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "Tipo": "tpvPeso", "Validade": 5, )"
     R"("TipoValidade": "tpvDias"})"},
    {modRamuza,
     {{TipoArquivo::Produtos,
       {QStringLiteral("0001") + "A" + "0" + "000042" + "003990" + "0" + "005" + z(13) + "00150" + "03" +
        "01" + "00100" + "250" + "02" + "00100" + "456" + "03" + "00100" + "000" + "04" + "00100" + "000" +
        "05" + "00100" + "000" + "06" + "00100" + "000" + "07" + "00100" + "000" + "08" + "00100" + "000" +
        z(40) + "##" + "ALCATRA" + b(17) + "####"}}},
     R"({"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "ModeloEtiqueta": 3, "Tipo": "tpvPeso", )"
     R"("Validade": 5, "Nutricional": {"Qtd": 100, "ValorEnergetico": 250, "Carboidrato": "4.56"}, )"
     R"("Tara": {"Valor": "0.015"}})"},
    {modToledoMGV5Ver1,
     {{TipoArquivo::Produtos,
       {QStringLiteral("03") + "1" + "004521" + "000750" + "030" + "PAO DE QUEIJO" + b(37) + "004521" +
        "000" + "0012" + "1" + "0" + "0002" + "0000000000A7" + z(11) + "0" + "00"}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "Tipo": "tpvUnidade", "Validade": 30, )"
     R"("Lote": "A7", "CodigoFornecedor": 2, "ImpValidade": 1, "ImpEmbalagem": 0, "Setor": {"Codigo": 3}, )"
     R"("Nutricional": {"Codigo": 12}})"},
    {modTriunfoRdc429,
     {{TipoArquivo::Produtos,
       {inicioPaoDeQueijo() + z(11) + "0" + z(4) + "0000" + z(4) + z(4) + z(4) + "0000" + z(12)}},
      {TipoArquivo::Taras, {QStringLiteral("0001") + "000015" + "POTE" + b(16)}}},
     R"({"Codigo": 4521, "Descricao": "PAO DE QUEIJO", "ValorVenda": "7.50", "Tipo": "tpvUnidade", "Validade": 30, )"
     R"("Lote": "A7", "CodigoTara": 0, "CodigoFornecedor": 2, "CodigoFracionador": 0, "CodigoConservacao": 0, )"
     R"("ImpValidade": 1, "ImpEmbalagem": 0, "EAN13Fornecedor": "", "CodigoExtra1": 0, "CodigoExtra2": 0, )"
     R"("Setor": {"Codigo": 3}, "Nutricional": {"Codigo": 12}, "InformacaoExtra": {"Codigo": 4521}})"},
};

// The test reads the bytes in memory rather than from a folder, writes the `ler` document and
// checks only the first item's line against the case.
TEST(Registros, CadaLeiauteLidoDeVolta) {
  for (const Caso& caso : kCasos) {
    // Names the model of the failing case, since all models run inside this one test.
    SCOPED_TRACE(std::string(NomeDe(caso.modelo)));
    leitura::BytesCarga bytes;
    // The file kind is the index into `BytesCarga`, so each listed file lands in its kind's slot.
    for (const auto& [tipo, linhas] : caso.arquivos)
      bytes[static_cast<size_t>(tipo)] = ConteudoArquivo(linhas);
    // Read with the model named in the case. The same bytes under another model would be read by
    // another layout.
    const leitura::CargaLida lida = leitura::LerCarga(caso.modelo, bytes);
    // Stops here when nothing was read, before the item pointer is dereferenced and the document
    // is searched for an item that is not there.
    ASSERT_GE(lida.itens->Count(), 1);
    const QByteArray documento = cli::EscreverItensJson(*lida.itens, *lida.propriedades);
    // The cut runs from the first {"Codigo" to the next newline, so it takes only the first item's
    // object. If no newline follows, `indexOf` gives -1, the length goes negative and `mid` takes
    // the rest of the document.
    const qsizetype inicio = documento.indexOf("{\"Codigo\"");
    const qsizetype fim = documento.indexOf("\n", inicio);
    EXPECT_EQ(documento.mid(inicio, fim - inicio).toStdString(), std::string(caso.json));
  }
  // Every model has its real record here: a new model without one fails.
  for (TVektoCargaBalModelo modelo : TodosOsModelos())
    EXPECT_TRUE(std::any_of(std::begin(kCasos), std::end(kCasos), [&](const Caso& c) {
      // Matches on the model alone, so two cases for one model would also pass this check.
      return c.modelo == modelo;
    })) << NomeDe(modelo);
}

}  // namespace
}  // namespace cargabal::teste
