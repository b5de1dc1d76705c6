/*
 * Turns data-layer error texts into operator sentences. TextoParaOperador tries four whole-text
 * patterns in order (closed dataset, failed query, missing connections file, connection or
 * transaction failure) and returns at the first match. Otherwise it swaps each internal list name
 * inside the text for its Portuguese description.
 */
#include "app/TextoOperador.h"

#include <QRegularExpression>

namespace {

// The lists the operator knows, by the internal name of their chain.
struct NomeDaLista {
  const char* prefixo;
  const char* lista;
};
// No prefix starts another, so the order of the entries does not change which one matches.
const NomeDaLista kListas[] = {
    {"GridProdCod_", "a lista de produtos da pesquisa por código"},
    {"GridProdNome_", "a lista de produtos da pesquisa por descrição"},
    {"GridProdAll_", "a lista de todos os produtos"},
    {"Config_", "as configurações da balança"},
};

QString Lista(const QString& nomeInterno) {
  for (const NomeDaLista& n : kListas)
    if (nomeInterno.startsWith(QLatin1String(n.prefixo))) return QString::fromUtf8(n.lista);
  // A name matching no prefix gets a generic phrase for the program's data.
  return QStringLiteral("os dados do programa");
}

// Only the first character is raised, so a description such as "a lista..." can open a sentence;
// empty text comes back as is.
QString Maiuscula(QString texto) {
  if (!texto.isEmpty()) texto[0] = texto[0].toUpper();
  return texto;
}

// Captures a whole internal name such as GridProdCod_CadQry. Each pattern counts it as one group,
// which shifts the later group numbers.
const QString kNomeInterno =
    QStringLiteral(R"(((?:GridProd(?:Cod|Nome|All)|Config)_Cad(?:Cds|Qry|Dsp|Dts)))");

}  // namespace

QString TextoParaOperador(const QString& texto) {
  static const QRegularExpression fechado(QStringLiteral("^Operação não permitida: o conjunto de dados ") +
                                          kNomeInterno + QStringLiteral(" está fechado\\.?$"));
  static const QRegularExpression consulta(
      QStringLiteral("^Erro ao (preparar|abrir|ler) a consulta ") + kNomeInterno +
          QStringLiteral("(?::\\s*|\\..*?Detalhe do Firebird:\\s*)(.*)$"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression semArquivo(
      QStringLiteral("^Driver/Connection Registry File '(.*)' not found$"));
  // A database failure told as "what failed: the driver's detail": the sentence and what to do
  // come first, the detail (often the server's English text) under them.
  static const QRegularExpression falhaComDetalhe(
      QStringLiteral("^(Não foi possível (?:conectar ao banco de dados \"[^\"]*\"|iniciar a transação))"
                     ":\\s*(.*)$"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression nome(QStringLiteral("\\b") + kNomeInterno + QStringLiteral("\\b"));

  if (const auto m = fechado.match(texto); m.hasMatch()) {
    return Maiuscula(Lista(m.captured(1))) +
           QStringLiteral(" não está aberta. Escolha o tipo de pesquisa e clique em \"FILTRAR\" de novo.");
  }
  // Group 1 is the verb, group 2 the internal name and group 3 the detail, whether it follows a
  // colon or the Firebird detail marker.
  if (const auto m = consulta.match(texto); m.hasMatch()) {
    return QStringLiteral("Não foi possível ler ") + Lista(m.captured(2)) +
           QStringLiteral(
               " do banco de dados. Verifique se o servidor do banco de dados está ligado e "
               "acessível por este computador e tente de novo.\r\nDetalhe: ") +
           m.captured(3);
  }
  if (const auto m = semArquivo.match(texto); m.hasMatch()) {
    return QStringLiteral(
               "O arquivo de conexões \"%1\" não foi encontrado. Coloque na pasta do programa o "
               "arquivo dbxconnections.ini com a seção [LUMERIA] (Database, User_Name, Password) "
               "e abra o programa de novo.")
        .arg(m.captured(1));
  }
  if (const auto m = falhaComDetalhe.match(texto); m.hasMatch()) {
    return m.captured(1) +
           QStringLiteral(
               ". Verifique se o servidor do banco de dados está ligado e acessível por este "
               "computador e tente de novo.\r\nDetalhe: ") +
           m.captured(2);
  }
  // Any other text that still names a list by its internal name.
  QString resultado = texto;
  // Each pass replaces the first match. The descriptions contain no internal name, so the loop
  // ends once none is left.
  for (auto m = nome.match(resultado); m.hasMatch(); m = nome.match(resultado))
    resultado.replace(m.capturedStart(1), m.capturedLength(1), Lista(m.captured(1)));
  return resultado;
}
