/*
 * Runs the etiqueta command inside Execucao::Executar, whose lambda returns the exit code. The
 * lambda parses the options and rejects usage errors before the items file is read. It then checks
 * that Qt's graphical side exists, loads the items and settles which item to draw. MontarEtiquetas
 * builds the label contents and GravarEtiquetas writes the file. Helpers turn option texts into a
 * weight, a barcode layout and an item position, throwing EUso on bad input. ComandoDesenha looks
 * only at the raw argv, to tell whether the command word is etiqueta.
 */
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"
#include "etiqueta/ArquivoEtiqueta.h"

namespace cargabal::cli {
namespace {

// --peso 0,500: kilograms with a comma or a point and at most three decimals, from 0,001 to 999,999.
Dinheiro pesoDaOpcao(const QString& texto) {
  // Checked on the trimmed text: "0,500" matches and becomes "0.500" before parsing. "1000" and
  // "0,5000" fail the pattern.
  static const QRegularExpression kPeso(QStringLiteral("^\\d{1,3}([.,]\\d{1,3})?$"));
  std::optional<Dinheiro> peso;
  if (kPeso.match(texto.trimmed()).hasMatch())
    peso = Dinheiro::lerTexto(QString(texto.trimmed()).replace(u',', u'.'));
  // The pattern admits "0" and "0,000", so values not above Dinheiro() are refused, like an
  // unparsable one.
  if (!peso || *peso <= Dinheiro())
    throw EUso(QStringLiteral("--peso espera o peso em quilogramas, de 0,001 a 999,999, com até três casas "
                              "decimais (por exemplo 0,500); recebeu \"%1\"")
                   .arg(texto));
  return *peso;
}

const etiqueta::LeiauteCodigoBarras& leiauteDaOpcao(const QString& nome) {
  if (const etiqueta::LeiauteCodigoBarras* leiaute = etiqueta::LeiauteCodigoBarrasPorNome(nome))
    return *leiaute;
  // The message lists every known layout name so the user can pick one.
  QStringList nomes;
  for (const etiqueta::LeiauteCodigoBarras& l : etiqueta::LeiautesCodigoBarras())
    nomes << QLatin1String(l.nome);
  throw EUso(QStringLiteral("leiaute de código de barras desconhecido: \"%1\" (leiautes: %2)")
                 .arg(nome, nomes.join(QStringLiteral(", "))));
}

// The position (from 1) of the first item with that Codigo.
int posicaoDoCodigo(const TVektoCargaBalItens& itens, const QString& texto) {
  bool ok = false;
  // A text that is not an integer is a usage error, not a missing item.
  const int codigo = texto.toInt(&ok);
  if (!ok) throw EUso(QStringLiteral("--codigo espera o código de um item; recebeu \"%1\"").arg(texto));
  for (int32_t i = 0; i < itens.Count(); ++i)
    if (itens.Items(i).Codigo == codigo) return i + 1;
  throw EUso(QStringLiteral("--codigo %1: nenhum item da lista tem esse código").arg(codigo));
}

}  // namespace

int ComandoEtiqueta(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("etiqueta"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(
        argumentos,
        {QStringLiteral("modelo"), QStringLiteral("itens"), QStringLiteral("item"), QStringLiteral("codigo"),
         QStringLiteral("saida"), QStringLiteral("peso"), QStringLiteral("codigo-barras")},
        {});
    execucao.Configurar(opcoes);
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    const QString arquivoItens = opcoes.obrigatoria(QStringLiteral("itens"));
    const QString destino = opcoes.obrigatoria(QStringLiteral("saida"));
    // Checked before anything is loaded, so a bad path fails as a usage error without reading the
    // items.
    if (destino.trimmed().isEmpty()) throw EUso(QStringLiteral("informe o arquivo em --saida"));
    if (destino.contains(u'\n') || destino.contains(u'\r'))
      throw EUso(QStringLiteral("o arquivo de --saida tem uma quebra de linha no nome"));
    const std::optional<etiqueta::FormatoImagem> formato = etiqueta::FormatoDoArquivo(destino);
    if (!formato)
      throw EUso(QStringLiteral("--saida precisa terminar em .png, .pdf ou .svg: \"%1\"").arg(destino));
    if (opcoes.tem(QStringLiteral("item")) && opcoes.tem(QStringLiteral("codigo")))
      throw EUso(QStringLiteral("use --item ou --codigo, não os dois"));
    etiqueta::OpcoesEtiqueta desenho;
    if (opcoes.tem(QStringLiteral("peso"))) desenho.peso = pesoDaOpcao(opcoes.valor(QStringLiteral("peso")));
    if (opcoes.tem(QStringLiteral("codigo-barras")))
      desenho.codigoBarras = &leiauteDaOpcao(opcoes.valor(QStringLiteral("codigo-barras")));
    // 0 stands for no item chosen.
    int item = opcoes.tem(QStringLiteral("item")) ? PosicaoDoItem(opcoes.valor(QStringLiteral("item"))) : 0;
    // Fonts and pictures need Qt's graphical side (the program starts it, without a display, for this
    // command).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      throw ErroCargaBal(
          QStringLiteral("cargabal etiqueta precisa da parte gráfica do Qt, que não foi iniciada."));

    carga.SetProdutos(CarregarItens(arquivoItens));
    const int quantidade = carga.Produtos().Count();
    if (quantidade == 0)
      throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));
    // Resolved only here because it needs the loaded items; --item and --codigo were already
    // refused together.
    if (opcoes.tem(QStringLiteral("codigo")))
      item = posicaoDoCodigo(carga.Produtos(), opcoes.valor(QStringLiteral("codigo")));
    ExigirItemNaCarga(item, quantidade);
    // A PNG or an SVG holds one label: the chosen item's, or the first.
    if (item == 0 && *formato != etiqueta::FormatoImagem::Pdf) item = 1;
    const std::vector<etiqueta::ConteudoEtiqueta> etiquetas = etiqueta::MontarEtiquetas(carga, desenho, item);
    etiqueta::GravarEtiquetas(etiquetas, destino);
    // Prints the file's absolute path with the platform's separators.
    execucao.Resultado() << QDir::toNativeSeparators(QFileInfo(destino).absoluteFilePath()) << '\n';
    return static_cast<int>(kSaidaSucesso);
  });
}

bool ComandoDesenha(int argc, char* argv[]) {
  // Starts at 1 to skip the program name, and returns at the first argument that is not a common
  // option.
  for (int i = 1; i < argc; ++i) {
    const QString argumento = NomeLongo(QString::fromLocal8Bit(argv[i]));
    // A common option counts only in its double-dash form: "--detalhes" is checked as "detalhes".
    if (Execucao::ChavesComuns().contains(argumento.mid(2)) && argumento.startsWith(QLatin1String("--")))
      continue;
    return argumento == QLatin1String("etiqueta");
  }
  return false;
}

}  // namespace cargabal::cli
