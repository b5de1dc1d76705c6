/*
 * The `previa` command prints the records a load would produce, column by column, for all items or
 * for the one chosen with --item, and writes no load files. It reads the model and items, rejects
 * an empty item list or an item outside it, and prints a header. It then runs Simular with a
 * callback that prints each record as soon as it is produced.
 */
#include "cargabal/carga/TVektoCargaBal.h"
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"
#include "cli/Previa.h"

namespace cargabal::cli {
int ComandoPrevia(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("previa"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("itens"), QStringLiteral("item")}, {});
    execucao.Configurar(opcoes);
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    const QString arquivoItens = opcoes.obrigatoria(QStringLiteral("itens"));
    const int item =
        opcoes.tem(QStringLiteral("item")) ? PosicaoDoItem(opcoes.valor(QStringLiteral("item"))) : 0;
    carga.SetProdutos(CarregarItens(arquivoItens));
    // The empty-list check comes first, so an empty document reports missing products rather than
    // an out-of-range item.
    if (carga.Produtos().Count() == 0)
      throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));
    // A chosen item is checked against the item count before anything is printed.
    ExigirItemNaCarga(item, carga.Produtos().Count());

    saida << QStringLiteral(
                 "Prévia dos registros do modelo %1. Colunas contadas a partir de 1; ^ marca a primeira "
                 "coluna de cada campo; um caractere de controle aparece como ␂ na linha e como <STX> na "
                 "tabela; ? é um caractere que o Windows-1252 não tem.")
                 .arg(carga.ModeloStr())
          << "\n\n";
    // Each record is written as the run makes it and then dropped; with --item the run ends after
    // that item and only its records are shown.
    OpcoesSimulacao simulacao;
    simulacao.item = item;
    simulacao.receber = [&](RegistroRastreado&& registro, std::span<const NotaTruncamento> notas) {
      // `registro.item` counts from 1, hence the −1 to index Items. For example, record item 3
      // reads Items(2).
      EscreverRegistroPrevia(registro, notas, carga.Produtos().Items(registro.item - 1).Codigo, saida);
    };
    carga.Simular(simulacao);
    return static_cast<int>(kSaidaSucesso);
  });
}

}  // namespace cargabal::cli
