/*
 * Maps each scale model to its display name and to the file name of each record kind, and finds a
 * model from a name. `NomeArquivo` returns an empty QString for a kind the model does not write;
 * `Geracao::gravarNaPasta` relies on that to leave those lists unbound. `ModeloPorNome` accepts
 * either the enumeration's own name or the display text.
 */
#include "cargabal/Modelos.h"

namespace cargabal {

QString TextoModelo(TVektoCargaBalModelo modelo) {
  switch (modelo) {
    case modFilizola:
      return QStringLiteral("Filizola");
    case modToledo:
      return QStringLiteral("Toledo");
    case modUrano:
      return QStringLiteral("Urano");
    case modUranoS:
      return QStringLiteral("Urano (S)");
    case modToledoMGV5:
      return QStringLiteral("Toledo MGV5");
    case modToledoMGV6:
      return QStringLiteral("Toledo MGV6");
    case modToledoMGV7:
      return QStringLiteral("Toledo MGV7");
    case modUranoURF32:
      return QStringLiteral("Urano URF32");
    case modRamuza:
      return QStringLiteral("Ramuza");
    case modToledoMGV5Ver1:
      return QStringLiteral("Toledo MGV5 Ver1");
    case modTriunfoRdc429:
      return QStringLiteral("Triunfo MGV5 Ver2 RDC429");
  }
  // A value outside the listed models gives an empty name.
  return QString();
}

namespace {

// One row per kind, in TipoArquivo order.
QString nomeToledoMGV(TipoArquivo tipo) {
  // The array is sized to `kQuantidadeTiposArquivo`, so a missing trailing name would become
  // `nullptr`, meaning no file. The two `nullptr` entries are the kinds the MGV layouts do not
  // write.
  static const char* const kNomes[kQuantidadeTiposArquivo] = {
      "ITENSMGV.TXT", "DEPTO.TXT",    "TXINFO.TXT",  "INFNUTRI.TXT", nullptr,
      nullptr,        "TARA.TXT",     "TXFORN.TXT",  "FRACIONA.TXT", "CAMPEXT1.TXT",
      "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"};
  // The kind indexes the table directly, so the rows must follow TipoArquivo's order.
  const char* nome = kNomes[static_cast<int>(tipo)];
  return nome ? QString::fromLatin1(nome) : QString();
}

}  // namespace

QString NomeArquivo(TVektoCargaBalModelo modelo, TipoArquivo tipo) {
  // The number of files differs by model: Filizola has four, Toledo two, Urano and Ramuza one,
  // URF32 five, and the MGV family uses the shared table.
  switch (modelo) {
    case modFilizola:
      switch (tipo) {
        case TipoArquivo::Produtos:
          return QStringLiteral("CADTXT.TXT");
        case TipoArquivo::Setores:
          return QStringLiteral("SETORTXT.TXT");
        case TipoArquivo::Receitas:
          return QStringLiteral("REC_ASS.TXT");
        case TipoArquivo::Nutricionais:
          return QStringLiteral("NUTRI.TXT");
        default:
          return QString();
      }
    case modToledo:
      switch (tipo) {
        case TipoArquivo::Produtos:
          return QStringLiteral("TXITENS.TXT");
        case TipoArquivo::Taras:
          return QStringLiteral("TARA.TXT");
        default:
          return QString();
      }
    case modUrano:
    case modUranoS:
      return tipo == TipoArquivo::Produtos ? QStringLiteral("PRODUTOS.TXT") : QString();
    case modToledoMGV5:
    case modToledoMGV6:
    case modToledoMGV7:
    // Triunfo RDC429 and the three MGV versions use the same file names.
    case modTriunfoRdc429:
    // No scale documents names for this variant; it saves under the Toledo MGV5 names.
    case modToledoMGV5Ver1:
      return nomeToledoMGV(tipo);
    case modUranoURF32:
      switch (tipo) {
        case TipoArquivo::Produtos:
          return QStringLiteral("PRODUTOS.TXT");
        case TipoArquivo::Receitas:
          return QStringLiteral("RECEITAS.TXT");
        case TipoArquivo::Nutricionais:
          return QStringLiteral("INFORMACOESNUTRICIONAIS.TXT");
        case TipoArquivo::ProdutosNutricionais:
          return QStringLiteral("PRODUTOSINFORMACOESNUTRICIONAIS.TXT");
        case TipoArquivo::ProdutosReceitas:
          return QStringLiteral("PRODUTOSRECEITAS.TXT");
        default:
          return QString();
      }
    case modRamuza:
      return tipo == TipoArquivo::Produtos ? QStringLiteral("RAMUZA_ORIGINAL.TXT") : QString();
  }
  return QString();
}

QStringList ArquivosAuxiliaresFilizola() {
  // Lists Filizola's files other than CADTXT.TXT, with the same names `NomeArquivo` gives them.
  return {QStringLiteral("NUTRI.TXT"), QStringLiteral("REC_ASS.TXT"), QStringLiteral("SETORTXT.TXT")};
}

std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome) {
  // The enumeration name is tried first, with the input untrimmed.
  if (auto modelo = EnumeracaoPorNome<TVektoCargaBalModelo>(nome.toStdString())) return modelo;
  // Assumes models are numbered contiguously from 0 up to the number of enumeration names.
  for (size_t i = 0; i < NomesEnumeracao<TVektoCargaBalModelo>::kNomes.size(); ++i) {
    const auto modelo = static_cast<TVektoCargaBalModelo>(i);
    // Only whole names match, ignoring case and surrounding spaces. For example, " urano (s) "
    // finds `modUranoS`, while "Toledo MGV5 Ver1" does not match "Toledo MGV5".
    if (TextoModelo(modelo).compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return modelo;
  }
  return std::nullopt;
}

}  // namespace cargabal
