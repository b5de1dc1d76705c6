#include <QJsonArray>
#include <QJsonObject>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cli/Comandos.h"
#include "cli/Execucao.h"
#include "cli/Opcoes.h"
#include "relatorio/Relatorio.h"

namespace cargabal::cli {

int ComandoVerificar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros) {
  Execucao execucao(QStringLiteral("verificar"), saida, erros);
  return execucao.Executar([&] {
    const Opcoes opcoes(argumentos,
                        {QStringLiteral("modelo"), QStringLiteral("itens"), Execucao::OpcaoRelatorio()}, {});
    execucao.Configurar(opcoes);
    TVektoCargaBal carga;
    carga.Modelo = ModeloDaOpcao(opcoes.obrigatoria(QStringLiteral("modelo")));
    carga.SetProdutos(CarregarItens(opcoes.obrigatoria(QStringLiteral("itens"))));
    if (carga.Produtos().Count() == 0)
      throw EVektoCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));

    // Nothing is written, and no record is kept: the report needs the notes and the counts.
    const auto simulacao = carga.Simular(OpcoesSimulacao());
    std::vector<RegistrosDoArquivo> arquivos;
    for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
      const auto tipo = static_cast<TipoArquivo>(k);
      arquivos.push_back(
          {tipo, NomeArquivo(carga.Modelo, tipo), simulacao.registrosPorTipo[static_cast<size_t>(k)]});
    }
    EscreverRelatorio(simulacao.notas, arquivos, execucao.Resultado());
    if (execucao.ComRelatorio()) {
      execucao.Informar(QStringLiteral("modelo"), NomeModelo(carga.Modelo));
      execucao.Informar(QStringLiteral("itens"), carga.Produtos().Count());
      // Nothing is written: each file of the model with the records it would get.
      QJsonArray lista;
      for (const RegistrosDoArquivo& arquivo : arquivos)
        if (!arquivo.nome.isEmpty() && arquivo.registros > 0)
          lista.append(QJsonObject{{QStringLiteral("nome"), arquivo.nome},
                                   {QStringLiteral("registros"), arquivo.registros}});
      execucao.Informar(QStringLiteral("arquivos"), lista);
      execucao.InformarNotas(simulacao.notas);
    }
    // The Urano checksum sums the characters the item holds, as the layout says, also one the file can
    // only hold as "?": the scale sums the "?" and finds that record's checksum wrong.
    if (carga.Modelo == modUrano || carga.Modelo == modUranoS) {
      QStringList itens;
      for (const NotaTruncamento& nota : simulacao.notas)
        if (nota.motivo == MotivoNota::CaractereSemCodigo && !itens.contains(QString::number(nota.item)))
          itens << QString::number(nota.item);
      if (!itens.isEmpty())
        execucao.Resultado()
            << QStringLiteral(
                   "Atenção: a soma de verificação dos registros com caractere trocado por ? "
                   "(item %1) conta o caractere original, como o leiaute manda; a balança vai "
                   "achar a soma desses registros errada.")
                   .arg(itens.join(QStringLiteral(", ")))
            << '\n';
    }
    // A note that changes nothing in the file (a word split between the label lines) is no cut.
    return static_cast<int>(TemAlteracao(simulacao.notas) ? kSaidaCortes : kSaidaSucesso);
  });
}

}  // namespace cargabal::cli
